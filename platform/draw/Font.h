#pragma once

#include "platform/core/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_StreamRec_;

namespace platform {

class Display;
class Texture;
struct Image;

/// A typeface: its measures, which are the same on every display, and its glyphs, rendered when first drawn.
class Font {
public:
    struct Glyph {
        const Texture* texture = nullptr; ///< None if the glyph has no ink.
        Rect box = {};                    ///< In pixels from the pen, y up.
        Rect region = {};
    };

    /// Null if the file is no scalable font.
    static std::unique_ptr<Font> open(const std::string& fullPath, Display& display);

    explicit Font(Display& display);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// These three are in fractions of the text's size. A character that the font lacks is logged.
    float advance(char32_t code) const;
    float ascent() const;
    float lineHeight() const;

    /// A change drops the glyphs rendered so far, so it must come before the frame's first glyph.
    void setPixelsPerUnit(float pixelsPerUnit);

    /// With an outline, the glyph is swollen by that much on every side.
    const Glyph& glyph(char32_t code, float size, float outline);

private:
    Glyph render(char32_t code, float sizePixels, float outlinePixels);
    Rect store(const Image& image);

    Display& display_;
    /// Read piece by piece as glyphs are rendered: mapped whole, each read would bring the pages around it into
    /// memory too, and most of a large font's file would stay resident for a few hundred glyphs.
    int file_ = -1;
    std::unique_ptr<FT_StreamRec_> stream_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    float pixelsPerUnit_ = 1;
    std::map<std::tuple<char32_t, float, float>, Glyph> glyphs_;

    /// Glyphs fill the last page row by row.
    std::vector<std::shared_ptr<Texture>> pages_;
    Rect row_;
};

} // namespace platform
