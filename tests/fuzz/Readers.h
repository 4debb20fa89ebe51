#pragma once

#include <array>
#include <string_view>

namespace fuzz {

/// One of the game's readers of files, driven as the game drives it. A damaged file may only be refused with
/// `std::runtime_error`; anything else, a crash, a hang or a report of a sanitizer, is a fault of the reader.
struct Reader {
    /// Also the folder of its cases and of its corpus.
    std::string_view name;
    void (*read)(std::string_view bytes);
};

/// A skeleton is read from its JSON and its atlas, which one file gives one after the other with a zero byte between.
constexpr char kSkeletonSeparator = '\0';

extern const std::array<Reader, 5> kReaders;

} // namespace fuzz
