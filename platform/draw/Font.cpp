/*
 * Opens a font through FreeType with a stream that reads the file on demand, and renders glyphs
 * into texture pages. glyph() looks in the cache first; on a miss, render() makes a bitmap and
 * store() packs it into the last page. Cached glyphs hold plain pointers to page textures, so both
 * are dropped together when the scale changes. The measures bypass the cache and come straight
 * from the face.
 */
#include "platform/draw/Font.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/draw/Display.h"
#include "platform/draw/Image.h"
#include "platform/draw/Texture.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace platform {
namespace {

constexpr int kPageSidePixels = 512;

/// Keeps the filter from picking up a neighbour on the page.
constexpr int kMarginPixels = 1;

// FreeType counts lengths in 64ths of a pixel, so 1.5 pixels become 96.
FT_F26Dot6 fixedPoint(float pixels)
{
    return std::lround(pixels * 64);
}

// Replaces the glyph by its outer border, drawn with a round pen of this radius. If no stroker can
// be made, the shape stays as it was and is rendered without the outline.
void swell(FT_Library library, FT_Glyph& shape, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, fixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
}

unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    // A count of 0 asks whether the offset can be sought, and answers 0 if it can.
    if (count == 0) {
        return offset <= stream->size ? 0 : 1;
    }
    // pread takes the offset with the call, so no file position has to be kept between reads. An
    // error counts as 0 bytes, which FreeType treats as a failed read.
    const ssize_t read = pread(static_cast<int>(stream->descriptor.value), buffer, count, static_cast<off_t>(offset));
    return read > 0 ? static_cast<unsigned long>(read) : 0;
}

// Copies each coverage value to all four channels, which is white with premultiplied alpha: 128
// becomes 128, 128, 128, 128. The margin keeps the zeros that the image starts with.
Image whiteInk(const FT_Bitmap& coverage)
{
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    Image image(width + 2 * kMarginPixels, height + 2 * kMarginPixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::fill_n(image.at(x + kMarginPixels, y + kMarginPixels), Image::kBytesPerPixel,
                        coverage.buffer[y * coverage.pitch + x]);
        }
    }
    return image;
}

} // namespace

std::unique_ptr<Font> Font::open(const std::string& fullPath, Display& display)
{
    auto font = std::make_unique<Font>(display);
    font->file_ = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // On this and the later failure, the unique_ptr destroys the half-opened font, and the
    // destructor copes with whatever has been set so far.
    if (font->file_ < 0 || fstat(font->file_, &status) != 0) {
        return nullptr;
    }
    // FreeType keeps this pointer for as long as the face is open, so the font owns the record.
    font->stream_ = std::make_unique<FT_StreamRec>();
    font->stream_->size = static_cast<unsigned long>(status.st_size);
    font->stream_->descriptor.value = font->file_;
    font->stream_->read = readAt;
    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = font->stream_.get();
    if (FT_Init_FreeType(&font->library_) != 0 || FT_Open_Face(font->library_, &source, 0, &font->face_) != 0 ||
        !FT_IS_SCALABLE(font->face_)) {
        return nullptr;
    }
    return font;
}

Font::Font(Display& display) : display_(display) {}

Font::~Font()
{
    // This also closes the face, which may still use the stream, so it comes before the file is
    // closed and the members are destroyed. A null library only yields an error code.
    FT_Done_FreeType(library_);
    if (file_ >= 0) {
        ::close(file_);
    }
}

float Font::advance(char32_t code) const
{
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    // Index 0 is the font's glyph for missing characters. Its advance is still returned, so the
    // text keeps a gap or a box there.
    if (index == 0) {
        log::missing("character", format("U+%04X", static_cast<unsigned>(code)));
    }
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 512 in a font of 1024 units per em gives 0.5, or 10 for
    // text of size 20.
    FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face_->units_per_EM;
}

float Font::ascent() const
{
    return static_cast<float>(face_->ascender) / face_->units_per_EM;
}

float Font::lineHeight() const
{
    // The descender is negative below the baseline, so subtracting it adds its depth: 800 and -200
    // in 1000 units give 1.
    return static_cast<float>(face_->ascender - face_->descender) / face_->units_per_EM;
}

void Font::setPixelsPerUnit(float pixelsPerUnit)
{
    if (pixelsPerUnit != pixelsPerUnit_) {
        pixelsPerUnit_ = pixelsPerUnit;
        // The scale is not part of the cache key, so old entries would be returned at the wrong
        // size. The row needs no reset, as store() begins a new one when there is no page.
        glyphs_.clear();
        pages_.clear();
    }
}

const Font::Glyph& Font::glyph(char32_t code, float size, float outline)
{
    // Map entries do not move, so a returned reference stays valid until the scale changes. A
    // glyph that could not be rendered is cached too, as an empty one, and is not tried again.
    const auto [entry, isNew] = glyphs_.try_emplace({code, size, outline});
    if (isNew) {
        entry->second = render(code, size * pixelsPerUnit_, outline * pixelsPerUnit_);
    }
    return entry->second;
}

Font::Glyph Font::render(char32_t code, float sizePixels, float outlinePixels)
{
    FT_Glyph shape = nullptr;
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, at which a
    // point is one pixel.
    if (FT_Set_Char_Size(face_, 0, fixedPoint(sizePixels), 0, 0) != 0 ||
        FT_Load_Char(face_, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->glyph, &shape) != 0) {
        return {};
    }
    if (outlinePixels > 0) {
        swell(library_, shape, outlinePixels);
    }
    Glyph glyph;
    // On success the bitmap replaces the outline in the same variable, and on failure the outline
    // stays. Either way one FT_Done_Glyph below frees it.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        // A space has no pixels, and takes no room on a page.
        if (drawn.bitmap.width > 0 && drawn.bitmap.rows > 0) {
            const Rect place = store(whiteInk(drawn.bitmap));
            const Vec2 topLeft{static_cast<float>(drawn.left - kMarginPixels),
                               static_cast<float>(drawn.top + kMarginPixels)};
            // FreeType gives the top edge above the baseline, while the box starts at its bottom.
            // A bitmap with top 10 and 12 rows is 14 high with its margins, so the box runs from
            // -3 to 11.
            glyph = {pages_.back().get(),
                     {topLeft.x, topLeft.y - place.height, place.width, place.height},
                     pages_.back()->region(place)};
        }
    }
    FT_Done_Glyph(shape);
    return glyph;
}

// Places the image right of the last one, else on a new row below the tallest of this row, else on
// a new page. On a page 512 wide, a row filled to 500 sends an image 20 wide to the next row.
Rect Font::store(const Image& image)
{
    Rect place{row_.maxX(), row_.y, static_cast<float>(image.width), static_cast<float>(image.height)};
    const Size page = pages_.empty() ? Size{} : pages_.back()->size();
    if (place.maxX() > page.width) {
        row_ = {0, row_.maxY(), 0, 0};
    }
    // An image larger than the usual page gets a page of its own size. Earlier pages are kept for
    // their glyphs but never filled further.
    if (place.width > page.width || row_.y + place.height > page.height) {
        const int side = std::max({kPageSidePixels, image.width, image.height});
        pages_.push_back(display_.createTexture(Image(side, side)));
        row_ = {};
    }
    place.x = row_.maxX();
    place.y = row_.y;
    row_.width += place.width;
    row_.height = std::max(row_.height, place.height);
    pages_.back()->write(static_cast<int>(place.x), static_cast<int>(place.y), image);
    return place;
}

} // namespace platform
