/*
 * Turns UTF-8 text into placed letters when the text changes, then draws those letters on every
 * call of draw(). setText() runs layOut(), which fills letters_ in the label's own units, y
 * pointing up, and sets the content size. draw() reads letters_ through drawLetters(), which does
 * the rounding to pixels, so a change of display scale needs no new layout. Both take the font
 * from the stage, which must therefore exist before a label with text is made.
 */
#include "platform/draw/Label.h"

#include "platform/draw/DrawList.h"
#include "platform/draw/Font.h"
#include "platform/draw/Graphics.h"
#include "platform/scene/Stage.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr char32_t kMalformed = U'?';

/// A line that is exactly full must not break over a rounding error.
constexpr float kWrapSlack = 0.01f;

/// Takes one character off the front of UTF-8 text.
char32_t takeCharacter(std::string_view& text)
{
    // The text must not be empty; the loop in layOut() sees to that.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the number of bytes: 0xE2 is 1110 0010, so 3.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // A single leading one marks a continuation byte, which cannot begin a character. Only this
    // byte is used up, so reading resumes at the next.
    if (length == 1 || length > 4) {
        return kMalformed;
    }
    // Keeps the payload bits of the first byte. For E2 82 AC the mask is 0x0f, which leaves 2; the
    // loop makes that 0x82 and then 0x20AC, the euro sign.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, since it may begin a character of
        // its own.
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            return kMalformed;
        }
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

/// The share of a line's spare room that lies to its left.
float indentShare(Align align)
{
    switch (align) {
    case Align::Center: return 0.5f;
    case Align::Right: return 1;
    default: return 0;
    }
}

} // namespace

Label::Label(std::string_view text, const TextStyle& style) : style_(style)
{
    setAnchor({0.5f, 0.5f});
    setColor(style.color);
    setOpacity(style.color.a);
    // Needs style_, which the layout reads. Empty text equals the initial text_ and so is not laid
    // out at all.
    setText(text);
}

void Label::setText(std::string_view text)
{
    if (text != text_) {
        text_ = text;
        layOut();
    }
}

void Label::layOut()
{
    const Font& font = stage().graphics().font();
    // One width per line. Text that is not empty starts with a line, so back() is valid below;
    // empty text has none and gets a height of 0.
    std::vector<float> lineWidths(text_.empty() ? 0 : 1);
    letters_.clear();
    for (std::string_view rest = text_; !rest.empty();) {
        const char32_t code = takeCharacter(rest);
        // A line break opens a line even when nothing follows it: "a\n" is two lines high. Other
        // control characters are dropped.
        if (code == U'\n') {
            lineWidths.push_back(0);
        } else if (code >= U' ') {
            const float advance = font.advance(code) * style_.size;
            // Lines break between any two letters, not at words. With a wrap width of 100 and
            // letters 30 wide, three make 90 and the fourth starts the next line.
            const bool full = style_.wrapWidth > 0 && lineWidths.back() + advance > style_.wrapWidth + kWrapSlack;
            // A letter wider than the whole line stays on the empty line that it is on, rather
            // than leaving a blank one above it.
            if (full && lineWidths.back() > 0) {
                lineWidths.push_back(0);
            }
            // The height of the pen has to wait until the number of lines is known.
            letters_.push_back({code, lineWidths.size() - 1, {lineWidths.back(), 0}});
            lineWidths.back() += advance;
        }
    }

    const float lineHeight = font.lineHeight() * style_.size;
    const float widest = lineWidths.empty() ? 0 : std::ranges::max(lineWidths);
    const Size size{style_.wrapWidth > 0 ? style_.wrapWidth : widest,
                    lineHeight * static_cast<float>(lineWidths.size())};
    for (Letter& letter : letters_) {
        letter.pen.x += (size.width - lineWidths[letter.line]) * indentShare(style_.align);
        // With a line height of 30 and an ascent of 20, two lines make a height of 60 and have
        // their baselines at 40 and 10.
        letter.pen.y = size.height - font.ascent() * style_.size - lineHeight * static_cast<float>(letter.line);
    }
    setContentSize(size);
}

void Label::draw(DrawList& list, const Affine& toScene, float opacity)
{
    // The outline goes first, so that the letters cover its inner part. Its own alpha scales the
    // opacity that the node is drawn with.
    if (style_.outline > 0) {
        drawLetters(list, toScene, style_.outline, style_.outlineColor, opacity * style_.outlineColor.a / kOpaque);
    }
    drawLetters(list, toScene, 0, getColor(), opacity);
}

void Label::drawLetters(DrawList& list, const Affine& toScene, float outline, Color color, float opacity) const
{
    // Glyphs are placed on whole pixels of the display, which keeps them sharp.
    const float scale = list.pixelsPerUnit();
    // Pens and glyph boxes are in pixels here, so they are shrunk back to units first. At a scale
    // of 2 a pen at 10.3 becomes 20.6, rounds to 21 and lands at 10.5.
    const Affine pixelsToScene = list.snapped(toScene) * Affine{1 / scale, 0, 0, 1 / scale};
    Font& font = stage().graphics().font();
    font.setPixelsPerUnit(scale);
    for (const Letter& letter : letters_) {
        const Font::Glyph& glyph = font.glyph(letter.code, style_.size, outline);
        // A glyph without a texture draws nothing, but layOut() has already counted its advance,
        // so the gap remains.
        if (glyph.texture) {
            const Vec2 pen{std::round(letter.pen.x * scale), std::round(letter.pen.y * scale)};
            list.addRect({glyph.texture, color, opacity}, pixelsToScene, glyph.box.movedBy(pen), glyph.region);
        }
    }
}

} // namespace platform
