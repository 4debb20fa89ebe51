/*
 * Stands in for a display without a window or pixels: opening it keeps only a title and a size,
 * and its textures have a size but ignore what is written to them.
 */
#include "tests/support/RecordingDisplay.h"

#include "platform/draw/Image.h"
#include "platform/draw/Texture.h"

using namespace platform;

namespace support {
namespace {

class BlankTexture final : public Texture {
public:
    explicit BlankTexture(Size size) : Texture(size, false) {}

    void write(int, int, const Image&) override {}
};

} // namespace

void RecordingDisplay::open(const std::string& title, Size size, ContextAttributes)
{
    title_ = title;
    // From here on a positive width makes `isOpen` answer true.
    size_ = size;
}

Image RecordingDisplay::decodePicture(std::string_view file) const
{
    const Size size = Image::measure(file);
    return {static_cast<int>(size.width), static_cast<int>(size.height), {}};
}

std::shared_ptr<Texture> RecordingDisplay::createTexture(const Image& image)
{
    return std::make_shared<BlankTexture>(image.size());
}

} // namespace support
