#pragma once

#include "platform/core/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// One object of a map's object group.
struct MapObject {
    /// Of a point, or of a rectangle's lower-left corner; from the map's lower left, y up.
    Vec2 position;

    /// The custom properties alone, so "id" is never the number that the editor gave the object.
    std::map<std::string, std::string, std::less<>> properties = {};

    /// 0 if there is no such property.
    int getInt(std::string_view name) const;

    /// True for "true" and for any number but 0.
    bool getBool(std::string_view name) const;
};

} // namespace platform
