/*
 * Allocates pixel buffers and hands decoding and measuring to a fresh ImageReader for each call.
 */
#include "platform/draw/Image.h"

#include "platform/draw/ImageReader.h"

#include <utility>

namespace platform {

// The offset of the row past the last is the total size: 2 by 3 pixels need 24 bytes. It reads
// width, so that member must be declared before pixels.
Image::Image(int width, int height) : width(width), height(height), pixels(offset(0, height)) {}

Image::Image(int width, int height, std::vector<std::uint8_t> pixels)
    : width(width), height(height), pixels(std::move(pixels))
{}

Image Image::decode(std::string_view file)
{
    return ImageReader::open(file)->read();
}

Size Image::measure(std::string_view file)
{
    return ImageReader::open(file)->size();
}

} // namespace platform
