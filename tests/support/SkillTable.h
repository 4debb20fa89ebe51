#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace support {

/// An upgrades' table giving these upgrades their highest levels, to lay over the game's own with `writeAsset`, for
/// tests that try levels which the game's table stops short of.
inline std::string skillTable(std::initializer_list<std::pair<int, int>> highestLevels)
{
    std::string xml = "<plist><dict>";
    for (const auto& [id, highest] : highestLevels) {
        xml += "<key>" + std::to_string(id) + "_maxLevel</key><string>" + std::to_string(highest) + "</string>";
    }
    return xml + "</dict></plist>";
}

} // namespace support
