#pragma once

#include <cstdint>

namespace platform {

/// A colour with straight (not premultiplied) alpha; opaque white unless told otherwise.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr std::uint8_t kOpaque = 255;

} // namespace platform
