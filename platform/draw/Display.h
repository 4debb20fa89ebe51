#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Application.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class DrawList;
class Texture;
struct Image;

/// The device that shows the picture.
class Display {
public:
    virtual ~Display() = default;

    virtual bool isOpen() const = 0;

    /// Throws `std::runtime_error` if there is nothing to show it on.
    virtual void open(const std::string& title, Size size, ContextAttributes attributes) = 0;

    /// The size it was opened with: whatever becomes of the window, the letterboxed picture keeps this shape.
    virtual Size frameSize() const = 0;

    /// The real pixels that the picture covers at present.
    virtual Size pixelSize() const = 0;

    /// From the bytes of an image file, for `createTexture`, on any thread; throws `std::runtime_error` if it is
    /// damaged. A display that never shows pixels may read no more than the size.
    virtual Image decodePicture(std::string_view file) const = 0;

    virtual std::shared_ptr<Texture> createTexture(const Image& image) = 0;

    virtual void present(const DrawList& list) = 0;
};

} // namespace platform
