/*
 * Reads an object's custom properties, which are kept as text, as numbers and flags.
 */
#include "platform/tilemap/MapObject.h"

#include <charconv>

namespace platform {

int MapObject::getInt(std::string_view name) const
{
    int value = 0;
    if (const auto property = properties.find(name); property != properties.end()) {
        const std::string& text = property->second;
        // Text without a leading number, or with one too large, leaves the 0 in place; "12px"
        // reads as 12.
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return value;
}

bool MapObject::getBool(std::string_view name) const
{
    const auto property = properties.find(name);
    return property != properties.end() && (property->second == "true" || getInt(name) != 0);
}

} // namespace platform
