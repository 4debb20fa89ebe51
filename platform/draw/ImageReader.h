#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <string_view>

namespace platform {

struct Image;

/// Reads an image file in two steps, its size and then its pixels. Damage throws `std::runtime_error`.
class ImageReader {
public:
    /// Tells the format from the first bytes, which must outlive the reader.
    static std::unique_ptr<ImageReader> open(std::string_view file);

    ImageReader() = default;
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;
    virtual ~ImageReader() = default;

    virtual Size size() const = 0;

    /// Once.
    virtual Image read() = 0;

private:
    virtual void readHeader() = 0;
};

} // namespace platform
