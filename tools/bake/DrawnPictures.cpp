/*
 * Turns each marked element of a drawing into one picture per variant and per name of its run.
 * Listing the pictures renders nothing: each carries a function that cuts the element out, freezes
 * it at its step of the run, renders it and applies the variant's finish. All pictures of a file
 * share one loaded drawing.
 */
#include "tools/bake/DrawnPictures.h"

#include "tools/bake/Drawing.h"
#include "tools/bake/Render.h"
#include "tools/bake/Run.h"
#include "tools/bake/Svg.h"

#include <array>

namespace bake {
namespace {

constexpr double kPressedScale = 0.94;
constexpr double kPressedShade = 0.22;

Image plain(Image image)
{
    return image;
}

Image pressed(Image image)
{
    Image pushed(image.width(), image.height());
    const Canvas canvas = pushed.canvas();
    // Shrinking about the centre leaves an even margin: a picture 100 pixels wide then covers 3 to
    // 97.
    cairo_translate(canvas.get(), image.width() / 2.0, image.height() / 2.0);
    cairo_scale(canvas.get(), kPressedScale, kPressedScale);
    paint(canvas, image, -image.width() / 2.0, -image.height() / 2.0);
    // ATOP darkens what is already drawn and keeps its alpha, so the transparent surroundings get
    // no grey box.
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(canvas.get(), 0, 0, 0, kPressedShade);
    cairo_paint(canvas.get());
    return pushed;
}

Image disabled(Image image)
{
    for (std::uint32_t& pixel : image.pixels()) {
        // The weights add up to 100, so the grey never exceeds the brightest channel. Pure red,
        // 255, becomes 76 in all three channels.
        const std::uint32_t luma = (30 * (pixel >> 16 & 0xff) + 59 * (pixel >> 8 & 0xff) + 11 * (pixel & 0xff)) / 100;
        pixel = (pixel & 0xff000000) | luma * 0x010101;
    }
    return image;
}

struct Variant {
    const char* attribute;
    Image (*finish)(Image);
};

// The later two count only beside `data-picture`, since drawnPictures passes over elements without
// it.
constexpr std::array<Variant, 3> kVariants = {
    {{"data-picture", plain}, {"data-pressed", pressed}, {"data-disabled", disabled}}};

std::string sheetOf(pugi::xml_node element)
{
    // The nearest mark wins, the element's own first. With none up to the top, the node runs empty
    // and so does the name.
    while (element && !element.attribute("data-sheet")) {
        element = element.parent();
    }
    return element.attribute("data-sheet").value();
}

Image render(const Drawing& drawing, pugi::xml_node picture, const RunStep& step)
{
    const pugi::xml_document excerpt = drawing.excerpt(picture);
    pugi::xml_node svg = excerpt.document_element();
    // An excerpt has no size of its own, so the page takes the picture's.
    svg.append_copy(picture.attribute("width"));
    svg.append_copy(picture.attribute("height"));
    freeze(svg, step);
    return renderPage(svg);
}

void addPictures(const Path& file, const std::shared_ptr<const Drawing>& drawing, pugi::xml_node element,
                 std::vector<Picture>& pictures)
{
    const std::string pattern = element.attribute("data-picture").value();
    if (element.name() != std::string_view("svg") || !element.attribute("width") || !element.attribute("height")) {
        throw std::runtime_error(pattern + " must be an <svg> with a width and a height");
    }
    for (const Variant& variant : kVariants) {
        const pugi::xml_attribute names = element.attribute(variant.attribute);
        if (!names) {
            continue;
        }
        const std::vector<RunName> run = expandRun(names.value());
        // Runs of equal length give each step of the picture its counterpart in the other
        // variants.
        if (run.size() != expandRun(pattern).size()) {
            throw std::runtime_error(names.value() + (" must carry the same range as " + pattern));
        }
        for (const RunName& each : run) {
            // The copied shared pointer keeps the document alive for `element`, which is only a
            // handle into it.
            const auto draw = [=, step = each.step] { return variant.finish(render(*drawing, element, step)); };
            pictures.push_back({file, drawing->inputs(), each.name, sheetOf(element), draw});
        }
    }
}

} // namespace

std::vector<Picture> drawnPictures(const Path& file)
{
    const auto drawing = std::make_shared<const Drawing>(file);
    std::vector<Picture> pictures;
    for (const pugi::xml_node element : elementsOf(drawing->root())) {
        if (element.attribute("data-picture")) {
            addPictures(file, drawing, element, pictures);
        }
    }
    return pictures;
}

} // namespace bake
