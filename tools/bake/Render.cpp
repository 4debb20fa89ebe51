/*
 * Renders SVG elements through librsvg, either as a whole page or cut to the ink they leave. The
 * ink is found in two passes: a small, coarse image of a wide area tells roughly where it lies,
 * and a render at the wanted zoom then grows its window until the ink no longer meets the border.
 * Windows are counted in pixels from the drawing's origin throughout.
 */
#include "tools/bake/Render.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <sstream>

namespace bake {
namespace {

/// The search for ink starts with a coarse look this far to every side of the origin.
constexpr int kReachUnits = 1280;
// At this zoom the reach of 1280 units is 256 pixels, so the coarse image is only 512 pixels
// square.
constexpr double kSearchZoom = 0.2;
/// Room for strokes too faint to show in the coarse look.
constexpr double kSearchMarginUnits = 24;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error, which is freed once its message has been copied into the
// exception.
[[noreturn]] void fail(GError* error)
{
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(owned->message);
}

// librsvg parses its own copy of the document, so the node is written out as text and changes made
// to it later do not reach the handle.
Handle load(pugi::xml_node svg)
{
    std::ostringstream out;
    svg.print(out, "", pugi::format_raw);
    const std::string text = std::move(out).str();
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    if (!handle) {
        fail(error);
    }
    return handle;
}

Image render(const Handle& handle, double width, double height, double zoom)
{
    Image image(static_cast<int>(std::lround(width * zoom)), static_cast<int>(std::lround(height * zoom)));
    const Canvas canvas = image.canvas();
    cairo_scale(canvas.get(), zoom, zoom);
    const RsvgRectangle viewport{0, 0, width, height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
        fail(error);
    }
    return image;
}

/// `window` is in pixels from the origin.
Image renderWindow(pugi::xml_node svg, const Area& window, double zoom)
{
    std::ostringstream viewBox;
    viewBox.precision(10);
    // The view box is in the drawing's units: at a zoom of 2, a window that starts at pixel -128
    // starts at unit -64.
    viewBox << window.x / zoom << ' ' << window.y / zoom << ' ' << window.width / zoom << ' ' << window.height / zoom;
    svg.remove_attribute("viewBox");
    svg.append_attribute("viewBox") = viewBox.str().c_str();
    // The view box already does the scaling and the window's size is in pixels, so a further zoom
    // would apply it twice.
    return render(load(svg), window.width, window.height, 1);
}

Area grown(const Area& area, int margin)
{
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

// Ink on the outermost pixels may go on beyond the image, so its bounds cannot be trusted.
bool touchesEdge(const Area& ink, const Image& image)
{
    return ink.x == 0 || ink.y == 0 || ink.x + ink.width == image.width() || ink.y + ink.height == image.height();
}

/// Roughly where the ink lies at `zoom`. Looking is the only way to learn how far a filter spreads it.
Area searchInk(pugi::xml_node svg, double zoom)
{
    const int reach = static_cast<int>(kReachUnits * kSearchZoom);
    const Image coarse = renderWindow(svg, grown({}, reach), kSearchZoom);
    const Area ink = coarse.ink();
    if (ink.width == 0) {
        throw std::runtime_error("it draws nothing");
    }
    if (touchesEdge(ink, coarse)) {
        throw std::runtime_error("it reaches more than " + std::to_string(kReachUnits) + " units from its joint");
    }
    // Converts coarse pixels to pixels at `zoom`: for a zoom of 2 the factor is 10, and 12 become
    // 120.
    const auto scaled = [zoom](int pixels) { return static_cast<int>(std::ceil(pixels * zoom / kSearchZoom)); };
    // The ink is measured from the image's corner, and the origin lies `reach` pixels in from
    // there.
    return {scaled(ink.x - reach), scaled(ink.y - reach), scaled(ink.width), scaled(ink.height)};
}

} // namespace

Image renderPage(pugi::xml_node svg, double zoom)
{
    const Handle handle = load(svg);
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        throw std::runtime_error("the page needs a width and a height");
    }
    return render(handle, width, height, zoom);
}

Cutout renderInk(pugi::xml_node svg, double zoom)
{
    const Area rough = searchInk(svg, zoom);
    // At a zoom of 2 the margins are 48, 96, 192, 384, 768 and 1536. The last is above the limit
    // of 1280, so the search gives up if that try fails too.
    for (int margin = static_cast<int>(std::ceil(kSearchMarginUnits * zoom));; margin *= 2) {
        const Area window = grown(rough, margin);
        const Image image = renderWindow(svg, window, zoom);
        if (const Area ink = image.ink(); !touchesEdge(ink, image)) {
            // Ink that touches no edge has at least one pixel free on every side, so the grown
            // area still lies inside the image.
            const Area kept = grown(ink, 1);
            return {image.cut(kept), window.x + kept.x, window.y + kept.y};
        }
        if (margin > kReachUnits * zoom / 2) {
            throw std::runtime_error("its ink has no bounds");
        }
    }
}

} // namespace bake
