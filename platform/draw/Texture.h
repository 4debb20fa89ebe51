#pragma once

#include "platform/core/Geometry.h"

namespace platform {

struct Image;

/// Pixels that a display holds. It may outlive the display, but can then no longer be used.
class Texture {
public:
    Texture(Size size, bool opaque) : size_(size), opaque_(opaque) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    Size size() const { return size_; }
    bool isOpaque() const { return opaque_; }

    /// A rectangle of pixels in fractions of the whole, both from the upper left.
    Rect region(const Rect& pixels) const
    {
        return {pixels.x / size_.width, pixels.y / size_.height, pixels.width / size_.width,
                pixels.height / size_.height};
    }

    virtual void write(int left, int top, const Image& image) = 0;

private:
    Size size_;
    bool opaque_;
};

} // namespace platform
