/*
 * Draws a text as a row of equal cells, cutting each digit from one strip picture. `setText` sizes
 * the node to the row, one cell for each character.
 */
#include "platform/draw/DigitLabel.h"

#include "platform/draw/DrawList.h"

namespace platform {

DigitLabel::DigitLabel(std::string_view text, Picture strip, Size cell) : strip_(std::move(strip)), cell_(cell)
{
    setAnchor({0.5f, 0.5f});
    setText(text);
}

void DigitLabel::setText(std::string_view text)
{
    text_ = text;
    setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void DigitLabel::draw(DrawList& list, const Affine& toScene, float opacity)
{
    if (!strip_->texture) {
        return;
    }
    const Rect& strip = strip_->region;
    // Scales the cell from the picture's size to its region: a cell 20 wide in a strip of size 200
    // and region 400 takes 40, so "7" starts 280 along.
    const Rect zero{strip.x, strip.y, strip.width * cell_.width / strip_->size.width,
                    strip.height * cell_.height / strip_->size.height};
    Rect place{0, 0, cell_.width, cell_.height};
    for (const char character : text_) {
        if (character >= '0' && character <= '9') {
            const Rect digit = zero.movedBy({zero.width * static_cast<float>(character - '0'), 0});
            list.addRect({strip_->texture.get(), getColor(), opacity}, toScene, place, digit);
        }
        place.x += cell_.width;
    }
}

} // namespace platform
