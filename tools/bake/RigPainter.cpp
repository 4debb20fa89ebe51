/*
 * Paints a skeleton pose with Cairo, in the skeleton's units and with y pointing up. paintPose()
 * sets that space up once; inside a saved state it then adds a slot's own matrix and paints either
 * a part cut from the page or, if asked, the outline of a box. Slots are painted in the order of
 * the pose, so later ones cover earlier ones.
 */
#include "tools/bake/RigPainter.h"

namespace bake {
namespace {

using platform::Rect;
using Slot = platform::SkeletonPose::Slot;

Image tinted(Image image, platform::Color color)
{
    for (std::uint32_t& pixel : image.pixels()) {
        const auto channel = [&](int shift, std::uint32_t factor) {
            // Divides before shifting back, so that a full factor and full alpha return the
            // channel unchanged.
            return (pixel >> shift & 0xff) * factor * color.a / (platform::kOpaque * platform::kOpaque) << shift;
        };
        // Alpha takes no colour factor, but the colours are scaled by the tint's alpha as well,
        // because Cairo's pixels are premultiplied.
        pixel = channel(24, platform::kOpaque) | channel(16, color.r) | channel(8, color.g) | channel(0, color.b);
    }
    return image;
}

Area areaOf(const Rect& region)
{
    return {static_cast<int>(region.x), static_cast<int>(region.y), static_cast<int>(region.width),
            static_cast<int>(region.height)};
}

void paintPart(const Canvas& canvas, const Slot& slot, const Image& page)
{
    const Rect& bounds = slot.attachment->bounds;
    const Image part = tinted(page.cut(areaOf(*slot.attachment->region)), slot.color);
    // Images run downwards from their top row, so painting starts at the upper edge of the bounds
    // and the negative scale turns y back.
    cairo_translate(canvas.get(), bounds.x, bounds.maxY());
    cairo_scale(canvas.get(), bounds.width / part.width(), -bounds.height / part.height());
    // The caller's cairo_restore() resets the operator along with the matrix.
    cairo_set_operator(canvas.get(), slot.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    paint(canvas, part, 0, 0);
}

void strokeThinly(cairo_t* pen)
{
    cairo_save(pen);
    // The path was fixed when it was built, so dropping the matrix now changes only the pen: the
    // line is one pixel wide at any zoom or bone scale.
    cairo_identity_matrix(pen);
    cairo_set_line_width(pen, 1);
    cairo_stroke(pen);
    cairo_restore(pen);
}

void paintCross(cairo_t* pen, const Rect& view)
{
    cairo_move_to(pen, view.x, 0);
    cairo_line_to(pen, view.maxX(), 0);
    cairo_move_to(pen, 0, view.y);
    cairo_line_to(pen, 0, view.maxY());
    cairo_set_source_rgba(pen, 1, 1, 1, 0.4);
    strokeThinly(pen);
}

void paintBox(cairo_t* pen, const Rect& box)
{
    cairo_rectangle(pen, box.x, box.y, box.width, box.height);
    cairo_set_source_rgb(pen, 1, 0.2, 0.8);
    strokeThinly(pen);
}

/// Cairo refuses to draw at all once it has been given a matrix without an inverse.
bool isCollapsed(const platform::Affine& t)
{
    // The determinant is the factor by which the matrix scales areas; near zero, the part is
    // squeezed to a line or a point.
    return std::abs(t.a * t.d - t.b * t.c) < 1e-4f;
}

} // namespace

Image paintPose(const platform::SkeletonPose& pose, const Image& page, const Rect& view, double zoom, bool showBoxes)
{
    Image image(static_cast<int>(std::ceil(view.width * zoom)), static_cast<int>(std::ceil(view.height * zoom)));
    const Canvas canvas = image.canvas();
    cairo_t* pen = canvas.get();
    // Cairo applies the later call to a point first. With a view from x = -10 up to y = 50 and a
    // zoom of 2, the origin moves to (10, -50) and lands on pixel (20, 100).
    cairo_scale(pen, zoom, -zoom);
    cairo_translate(pen, -view.x, -view.maxY());
    paintCross(pen, view);
    for (const Slot& slot : pose.slots()) {
        const platform::Affine& t = slot.transform;
        if (!slot.attachment || isCollapsed(t)) {
            continue;
        }
        const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.tx, t.ty};
        // Keeps the slot's matrix from carrying over to the next one.
        cairo_save(pen);
        cairo_transform(pen, &matrix);
        if (slot.attachment->region) {
            paintPart(canvas, slot, page);
        } else if (showBoxes) {
            paintBox(pen, slot.attachment->bounds);
        }
        cairo_restore(pen);
    }
    return image;
}

} // namespace bake
