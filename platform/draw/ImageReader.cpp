/*
 * Decodes PNG, JPEG and PVR files into RGBA with premultiplied alpha, behind one interface. open()
 * picks a reader by the first bytes, has it read the header and checks the size, so read() can
 * allocate from dimensions already within bounds. The readers keep only a view of the file, and
 * turn their libraries' errors into exceptions.
 */
#include "platform/draw/ImageReader.h"

#include "platform/core/Inflater.h"
#include "platform/draw/Image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace platform {
namespace {

// At this limit on both sides, the pixels take 256 MiB.
constexpr float kMaxSidePixels = 8192;

Size sizeOf(std::uint32_t width, std::uint32_t height)
{
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Scales each colour by its alpha, rounding to the nearest: 200 at alpha 128 gives 25727 / 255,
// stored as 100. Opaque pixels would not change and are skipped.
void premultiply(Image& image)
{
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha != 255) {
            std::transform(pixel, pixel + 3, pixel, [alpha](unsigned value) { return (value * alpha + 127) / 255; });
        }
    }
}

// Uses libpng's simplified interface, which keeps its state in one png_image between the header
// and the pixels.
class PngReader final : public ImageReader {
public:
    explicit PngReader(std::string_view file) : file_(file) { png_.version = PNG_IMAGE_VERSION; }
    ~PngReader() override { png_image_free(&png_); }

    Size size() const override { return sizeOf(png_.width, png_.height); }

    Image read() override
    {
        Image image(static_cast<int>(png_.width), static_cast<int>(png_.height));
        // The format still describes the file here. The next line overwrites it with the format
        // wanted, so the order matters.
        image.opaque = (png_.format & PNG_FORMAT_FLAG_ALPHA) == 0;
        png_.format = PNG_FORMAT_RGBA;
        // A row stride of 0 means rows without padding, which is how Image lays them out.
        check(png_image_finish_read(&png_, nullptr, image.pixels.data(), 0, nullptr));
        premultiply(image);
        return image;
    }

private:
    void readHeader() override { check(png_image_begin_read_from_memory(&png_, file_.data(), file_.size())); }

    // These libpng calls return 0 on failure and leave the reason in the message.
    void check(int succeeded) const
    {
        if (!succeeded) {
            throw std::runtime_error(png_.message);
        }
    }

    std::string_view file_;
    png_image png_{};
};

// Wraps libjpeg, which reports errors through callbacks that must not return. Each call into it
// that may fail therefore runs inside guarded().
class JpegReader final : public ImageReader {
public:
    explicit JpegReader(std::string_view file) : file_(file)
    {
        // Both pointers are set before the decompressor is created: creation can already fail, and
        // it keeps these two fields while clearing the rest.
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = &escape_;
        errors_.error_exit = [](j_common_ptr jpeg) { std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1); };
        // The library only warns of a file that is cut short, and would fill it up with grey.
        errors_.emit_message = [](j_common_ptr jpeg, int level) {
            // A negative level marks a warning, treated here as an error; trace messages are
            // dropped.
            if (level < 0) {
                jpeg->err->error_exit(jpeg);
            }
        };
    }

    ~JpegReader() override { jpeg_destroy_decompress(&jpeg_); }

    Size size() const override { return sizeOf(jpeg_.image_width, jpeg_.image_height); }

    Image read() override
    {
        Image image(static_cast<int>(jpeg_.image_width), static_cast<int>(jpeg_.image_height));
        image.opaque = true;
        // Must follow the header, which sets a default colour space, and precede the start of
        // decompression. The library fills the fourth byte with 255, so no premultiplying is
        // needed.
        jpeg_.out_color_space = JCS_EXT_RGBA;
        // The image is created outside the guarded work, so a jump skips no destructor, and the
        // exception thrown afterwards frees it normally.
        guarded([&] {
            jpeg_start_decompress(&jpeg_);
            for (int y = 0; y < image.height; ++y) {
                JSAMPROW row = image.at(0, y);
                jpeg_read_scanlines(&jpeg_, &row, 1);
            }
        });
        return image;
    }

private:
    void readHeader() override
    {
        guarded([this] {
            jpeg_create_decompress(&jpeg_);
            jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(file_.data()), file_.size());
            jpeg_read_header(&jpeg_, TRUE);
        });
    }

    /// An error jumps out of `work`, which must therefore hold nothing with a destructor.
    template <class Work>
    void guarded(Work work)
    {
        // setjmp returns 0 when first called and 1 after an error has jumped back. Each call sets
        // the target anew, because it is valid only while this function is running.
        if (setjmp(escape_) != 0) {
            std::array<char, JMSG_LENGTH_MAX> message{};
            errors_.format_message(reinterpret_cast<j_common_ptr>(&jpeg_), message.data());
            throw std::runtime_error(message.data());
        }
        work();
    }

    std::string_view file_;
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf escape_{};
};

// Reads a compressed PVR: a fixed header, metadata of varying length, then the pixels. The pixels
// are used as stored, so only uncompressed RGBA with 8 bits per channel is accepted. The image is
// not marked opaque, whatever its alpha.
class PvrReader final : public ImageReader {
public:
    explicit PvrReader(std::string_view file) : file_(file), inflater_(file) {}

    Size size() const override { return sizeOf(field(Width), field(Height)); }

    /// The header has been read piece by piece. The whole stream is unpacked again in one go, which is much faster
    /// for a large picture, and the header moved off the front of the pixels.
    Image read() override
    {
        const auto width = static_cast<int>(field(Width));
        const auto height = static_cast<int>(field(Height));
        const std::size_t headerBytes = header_.size() + field(MetadataBytes);
        // A picture of 2 by 2 with 15 bytes of metadata needs 52 + 15 + 16 = 83 bytes.
        std::vector<std::uint8_t> bytes(headerBytes + static_cast<std::size_t>(width) * height * Image::kBytesPerPixel);
        inflateWhole(file_, bytes);
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(headerBytes));
        Image image(width, height, std::move(bytes));
        // Colours already multiplied in the file would be darkened a second time.
        if ((field(Flags) & kPremultipliedFlag) == 0) {
            premultiply(image);
        }
        return image;
    }

private:
    // Byte offsets into the header. The last field takes up the final 4 of its 52 bytes.
    enum FieldOffset { Version = 0, Flags = 4, Channels = 8, Bits = 12, Height = 24, Width = 28, MetadataBytes = 48 };

    static constexpr std::uint32_t kVersion3 = 0x03525650;
    static constexpr std::uint32_t kPremultipliedFlag = 2;
    static constexpr std::uint32_t kRgba = 0x61626772;
    static constexpr std::uint32_t kEightBitsEach = 0x08080808;
    static constexpr std::uint32_t kMaxMetadataBytes = 1 << 16;

    void readHeader() override
    {
        inflater_.read(header_);
        // The metadata length comes from the file, so it is limited before a buffer of that size
        // is allocated below.
        if (field(Version) != kVersion3 || field(Channels) != kRgba || field(Bits) != kEightBitsEach ||
            field(MetadataBytes) > kMaxMetadataBytes) {
            throw std::runtime_error("not a PVR version 3 image in RGBA 8888");
        }
        std::vector<std::uint8_t> metadata(field(MetadataBytes));
        inflater_.read(metadata);
    }

    std::uint32_t field(FieldOffset offset) const { return littleEndian(&header_[offset]); }

    std::string_view file_;
    Inflater inflater_;
    std::array<std::uint8_t, 52> header_{};
};

} // namespace

// Returns a reader whose header has been read, which size() and read() rely on. Sides from 1 to
// 8192 pixels pass; 0 or 8193 throws.
std::unique_ptr<ImageReader> ImageReader::open(std::string_view file)
{
    std::unique_ptr<ImageReader> reader;
    if (file.starts_with("\x89PNG")) {
        reader = std::make_unique<PngReader>(file);
    } else if (file.starts_with("\xff\xd8")) {
        reader = std::make_unique<JpegReader>(file);
    } else {
        // Anything unrecognised lands here, and is refused by the header check if it is no PVR.
        reader = std::make_unique<PvrReader>(file);
    }
    // Kept out of the constructors, as a base constructor could not reach the derived override. If
    // it throws, the reader is destroyed with its library state.
    reader->readHeader();
    const Size size = reader->size();
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxSidePixels) {
        throw std::runtime_error("the image is empty or too large");
    }
    return reader;
}

} // namespace platform
