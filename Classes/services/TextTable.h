#pragma once

#include "platform/core/PropertyList.h"

/// The player-facing texts of one file at a time.
class TextTable {
public:
    void loadXML(const char* path);

    /// Good until the next `loadXML`. A key that the file lacks is logged and gives the empty string.
    const char* getText(std::string_view key) const;

private:
    platform::StringTable texts_;
};
