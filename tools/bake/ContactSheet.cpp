/*
 * Lays out images as they are added and paints them only in `draw`. `x_` and `y_` mark where the
 * next cell goes, while `right_` and `bottom_` grow to hold the whole sheet.
 */
#include "tools/bake/ContactSheet.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kGapPixels = 8;
constexpr int kCaptionPixels = 16;
constexpr double kFontPixels = 11.5;
constexpr int kLetterPixels = 7;

} // namespace

void ContactSheet::add(Image image, const std::string& caption)
{
    // A cell is as wide as the wider of image and caption: 20 letters need 140 pixels, even over a
    // smaller picture.
    const int width = std::max(image.width(), kLetterPixels * static_cast<int>(caption.size()));
    if (x_ + width > rowWidth_) {
        endRow();
    }
    // The tallest cell so far decides where the next row starts.
    bottom_ = std::max(bottom_, y_ + kCaptionPixels + image.height() + kGapPixels);
    cells_.push_back({std::move(image), caption, x_ + kGapPixels, y_ + kCaptionPixels});
    x_ += width + kGapPixels;
    right_ = std::max(right_, x_);
}

void ContactSheet::endRow()
{
    x_ = 0;
    y_ = bottom_;
}

Image ContactSheet::draw() const
{
    // `right_` already includes the left margin, so this adds the right one: a single 100 pixel
    // image spans 8 to 108 on a sheet 116 wide.
    Image sheet(right_ + kGapPixels, bottom_);
    const Canvas canvas = sheet.canvas();
    cairo_t* pen = canvas.get();
    cairo_set_source_rgb(pen, 0.30, 0.35, 0.33);
    cairo_paint(pen);
    cairo_select_font_face(pen, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, kFontPixels);
    for (const Cell& cell : cells_) {
        cairo_set_source_rgb(pen, 0.45, 0.53, 0.45);
        cairo_rectangle(pen, cell.x, cell.y, cell.image.width(), cell.image.height());
        cairo_fill(pen);
        paint(canvas, cell.image, cell.x, cell.y);

        cairo_set_source_rgb(pen, 1, 1, 1);
        cairo_move_to(pen, cell.x, cell.y - (kCaptionPixels - kFontPixels));
        cairo_show_text(pen, cell.caption.c_str());
    }
    return sheet;
}

} // namespace bake
