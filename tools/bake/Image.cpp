/*
 * Holds a picture as premultiplied pixels, lets cairo draw straight into them, and encodes them
 * for files. Canvases and surfaces borrow the memory of the pixel vector instead of copying it, so
 * what is painted shows up in the pixels that ink and save read. Image::save picks the encoder by
 * the file name, and each encoder builds the whole file in a string before it is written. Only the
 * PNG turns the colours back to straight alpha; the other formats get them premultiplied.
 */
#include "tools/bake/Image.h"

#include "tools/bake/Files.h"

#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace bake {
namespace {

constexpr int kLargestSidePixels = 16384;
constexpr int kJpegQuality = 92;
constexpr int kChannels = 4;
constexpr std::uint32_t kPvrVersion3 = 0x03525650;
constexpr std::uint32_t kPvrPremultiplied = 2;
constexpr std::uint32_t kPvrRgbaOrder = 0x61626772;
constexpr std::uint32_t kPvrEightBitsEach = 0x08080808;

// Runs while the constructor initialises pixels_, so a bad size throws before memory is taken. The
// limit also keeps the int index y * width + x in range: 16384 times 16384 is 268435456, far below
// the largest 32-bit int.
std::size_t pixelCount(int width, int height)
{
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSidePixels) {
        throw std::runtime_error("a picture cannot be " + std::to_string(width) + " by " + std::to_string(height));
    }
    return static_cast<std::size_t>(width) * height;
}

std::string rgbaBytes(const std::vector<std::uint32_t>& pixels)
{
    std::string bytes;
    bytes.reserve(pixels.size() * kChannels);
    for (const std::uint32_t pixel : pixels) {
        // Red, green, blue, then alpha, taken by shifts so that the byte order of the machine does
        // not matter: 0x80402010 becomes 40 20 10 80.
        for (const int shift : {16, 8, 0, 24}) {
            bytes += static_cast<char>(pixel >> shift);
        }
    }
    return bytes;
}

std::string pvrHeader(std::uint32_t width, std::uint32_t height)
{
    // After the format: colour space and channel type. After the size: depth, surfaces, faces, mip levels, metadata.
    const std::array<std::uint32_t, 13> words = {
        kPvrVersion3, kPvrPremultiplied, kPvrRgbaOrder, kPvrEightBitsEach, 0, 0, height, width, 1, 1, 1, 1, 0};
    std::string bytes;
    for (const std::uint32_t word : words) {
        // Lowest byte first, again whatever the machine: a width of 256 becomes 00 01 00 00.
        for (const int shift : {0, 8, 16, 24}) {
            bytes += static_cast<char>(word >> shift);
        }
    }
    return bytes;
}

std::string deflated(const std::string& bytes)
{
    // Goes into compress as the room there is and comes back as the bytes used, which is why the
    // string is cut to it afterwards.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        throw std::runtime_error("cannot compress the texture");
    }
    packed.resize(size);
    return packed;
}

void appendWord(std::string& bytes, std::uint32_t word)
{
    // Highest byte first, as PNG wants its numbers and the reverse of pvrHeader: 13 becomes 00 00
    // 00 0d.
    for (const int shift : {24, 16, 8, 0}) {
        bytes += static_cast<char>(word >> shift);
    }
}

void appendChunk(std::string& png, std::string_view type, const std::string& data)
{
    appendWord(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    png += typed;
    // The checksum covers the type and the data but not the length, so it is taken over the joined
    // string.
    appendWord(png, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size()));
}

/// Straight-alpha RGBA rows, each without a filter: the painted pictures pack smaller that way than with the adaptive
/// filters, and they unpack in half the time, which the game feels at every screen it opens.
std::string pngBytes(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    constexpr unsigned char kBitDepth = 8;
    constexpr unsigned char kColourRgba = 6;
    constexpr char kNoFilter = 0;
    constexpr std::uint32_t kFull = 255;
    std::string rows;
    // Four bytes a pixel and one filter byte for each row.
    rows.reserve(pixels.size() * kChannels + height);
    for (int y = 0; y < height; ++y) {
        rows += kNoFilter;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[y * width + x];
            const std::uint32_t alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                const std::uint32_t premultiplied = (pixel >> shift) & kFull;
                // Undoes the premultiplication, rounding to the nearest: 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128. A fully transparent pixel has no colour to recover and
                // would divide by zero, so it becomes black.
                const std::uint32_t straight = alpha == 0 ? 0 : (premultiplied * kFull + alpha / 2) / alpha;
                // A colour greater than its alpha would come out above 255 and wrap round in the
                // cast.
                rows += static_cast<char>(std::min(straight, kFull));
            }
            rows += static_cast<char>(alpha);
        }
    }
    std::string header;
    appendWord(header, width);
    appendWord(header, height);
    // Then compression, filtering and interlace, all of the one kind there is, or none.
    header += std::string{static_cast<char>(kBitDepth), static_cast<char>(kColourRgba), 0, 0, 0};
    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", deflated(rows));
    appendChunk(png, "IEND", "");
    return png;
}

std::string jpegBytes(const std::string& rgba, int width, int height)
{
    std::string bytes;
    // Captures nothing, so that it converts to the plain function pointer that stb takes; the
    // string travels through the context pointer instead. The encoder calls it many times, hence
    // the append.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // The encoder ignores alpha. As the colours are premultiplied, transparent parts look as if
    // they lay on black.
    if (stbi_write_jpg_to_func(append, &bytes, width, height, kChannels, rgba.data(), kJpegQuality) == 0) {
        throw std::runtime_error("cannot encode the JPEG");
    }
    return bytes;
}

} // namespace

Image::Image(int width, int height) : width_(width), height_(height), pixels_(pixelCount(width, height)) {}

Canvas Image::canvas()
{
    // The temporary surface may go at the end of this line, because the cairo context holds a
    // reference of its own.
    return {cairo_create(surface().get()), cairo_destroy};
}

Surface Image::surface() const
{
    // Cairo has no read-only surface; it writes to one only through a canvas.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data()));
    // Rows follow each other without padding, so a row is exactly four bytes times the width.
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, width_ * kChannels),
            cairo_surface_destroy};
}

Area Image::ink() const
{
    // Starts inside out, so that the first visible pixel sets every side. Right and bottom lie one
    // past the last pixel: a single pixel at (3, 5) gives 3, 5, 4, 6 and so an area of 1 by 1.
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    // A visible pixel makes right at least 1, so 0 means that none was found.
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

// Paints the whole image shifted so that the corner of the area falls on (0, 0); cairo clips the
// rest. Whatever part of the area lies beyond the image stays transparent. An empty area, such as
// ink returns for a blank image, throws in the constructor.
Image Image::cut(const Area& area) const
{
    Image piece(area.width, area.height);
    paint(piece.canvas(), *this, -area.x, -area.y);
    return piece;
}

void Image::save(const std::filesystem::path& file) const
{
    const std::string name = file.filename().string();
    // The endings are compared with case, so a name in capitals is refused.
    if (name.ends_with(".png")) {
        writeFile(file, pngBytes(width_, height_, pixels_));
    } else if (name.ends_with(".jpg")) {
        writeFile(file, jpegBytes(rgbaBytes(pixels_), width_, height_));
    } else if (name.ends_with(".pvr.ccz")) {
        writeFile(file, deflated(pvrHeader(width_, height_) + rgbaBytes(pixels_)));
    } else {
        throw std::runtime_error(name + " is neither a .png nor a .jpg");
    }
}

void paint(const Canvas& canvas, const Image& image, double x, double y)
{
    // The position passes through whatever transform the canvas has, and the image is blended over
    // what is already there.
    cairo_set_source_surface(canvas.get(), image.surface().get(), x, y);
    cairo_paint(canvas.get());
}

} // namespace bake
