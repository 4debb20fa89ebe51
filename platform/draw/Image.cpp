#include "platform/draw/Image.h"

#include "platform/draw/ImageReader.h"

namespace platform {

Image::Image(int width, int height) : width(width), height(height), pixels(offset(0, height)) {}

Image Image::decode(std::string_view file)
{
    const auto reader = ImageReader::open(file);
    const Size size = reader->size();
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    reader->read(image);
    return image;
}

Size Image::measure(std::string_view file)
{
    return ImageReader::open(file)->size();
}

} // namespace platform
