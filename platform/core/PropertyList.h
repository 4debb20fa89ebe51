#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files;

/// A value of an XML property list: a dictionary, or a scalar kept as text. Asking for what it does not hold throws
/// `std::runtime_error`.
class PropertyList {
public:
    /// The dictionary at the root. Throws `std::runtime_error` if the bytes are no property list.
    static PropertyList parse(std::string_view bytes);

    /// The key under which it stands in its dictionary.
    const std::string& key() const { return key_; }
    const std::string& text() const { return text_; }
    int integer() const;

    /// In the order of the file.
    const std::vector<PropertyList>& entries() const { return entries_; }
    const PropertyList& at(std::string_view key) const;

private:
    friend struct PropertyListReader;

    std::string key_;
    std::string text_;
    std::vector<PropertyList> entries_;
};

using StringTable = std::map<std::string, std::string, std::less<>>;

/// Reads a file that is one dictionary of strings. One that is missing or damaged is logged and reads as empty.
StringTable readStringTable(const Files& files, std::string_view path);

} // namespace platform
