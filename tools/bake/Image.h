#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace bake {

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A rectangle of pixels, from the upper left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels as cairo keeps them: premultiplied 0xAARRGGBB, the top row first.
class Image {
public:
    /// A transparent image.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t& at(int x, int y) { return pixels_[y * width_ + x]; }
    std::uint32_t at(int x, int y) const { return pixels_[y * width_ + x]; }
    std::span<std::uint32_t> pixels() { return pixels_; }

    /// For drawing on the image, which must outlive it.
    Canvas canvas();
    /// For drawing the image on another; it too shares the pixels.
    Surface surface() const;

    /// The smallest area that holds every visible pixel; empty if there is none.
    Area ink() const;
    Image cut(const Area& area) const;

    /// Writes a `.png`, a `.jpg` or a `.pvr.ccz`, as the name says.
    void save(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

/// Draws an image with its upper left corner at (x, y).
void paint(const Canvas& canvas, const Image& image, double x, double y);

} // namespace bake
