#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// Pixels in memory: RGBA with premultiplied alpha, the top row first.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    /// Transparent all over.
    Image(int width, int height);

    /// Takes pixels of that size as they are.
    Image(int width, int height, std::vector<std::uint8_t> pixels);

    /// Both take a PNG, a JPEG or a compressed PVR, and throw `std::runtime_error` if it is damaged.
    static Image decode(std::string_view file);
    static Size measure(std::string_view file);

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    std::uint8_t* at(int x, int y) { return pixels.data() + offset(x, y); }
    const std::uint8_t* at(int x, int y) const { return pixels.data() + offset(x, y); }
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kBytesPerPixel; }

    int width;
    int height;
    bool opaque = false;
    std::vector<std::uint8_t> pixels;
};

} // namespace platform
