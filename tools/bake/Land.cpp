/*
 * Composes pictures by writing small SVG pages that point into the land's drawing by file name and
 * id, and rendering them. Both painting methods then blend the rendered page over the image they
 * were given, at its full size.
 */
#include "tools/bake/Land.h"

#include "tools/bake/Render.h"

#include <sstream>

namespace bake {
namespace {

constexpr int kRampPixels = 512;

} // namespace

Image Land::ramp(const std::string& id) const
{
    return render(kRampPixels, 1, "<rect width='100%' height='1' fill='url(" + reference(id) + ")'/>");
}

std::vector<std::string> Land::variants(const std::string& stem) const
{
    std::vector<std::string> ids;
    // The count so far gives the next number, and the first gap ends the search: with 1, 2 and 4
    // drawn, only 1 and 2 are returned.
    for (std::string id = stem + "-1"; drawing_.find(id); id = stem + '-' + std::to_string(ids.size() + 1)) {
        ids.push_back(id);
    }
    return ids;
}

bool Land::isFlat(const std::string& id) const
{
    // A missing attribute reads as an empty string, so a prop counts as standing unless it says
    // otherwise.
    return std::string_view(drawing_.find(id).attribute("data-lies").value()) == "flat";
}

void Land::paintProps(Image& image, const std::vector<GroundPlan::Prop>& props) const
{
    std::ostringstream uses;
    for (const GroundPlan::Prop& prop : props) {
        // SVG applies the transforms from right to left: the prop is scaled and turned about its
        // own origin, then moved into place.
        uses << "<use href='" << reference(prop.name) << "' transform='translate(" << prop.position.x << ' '
             << prop.position.y << ") rotate(" << prop.degrees << ") scale(" << prop.scale << ")'/>";
    }
    paint(image.canvas(), render(image.width(), image.height(), uses.str()), 0, 0);
}

void Land::paintOver(Image& image, const std::string& id, platform::Size drawn) const
{
    std::ostringstream use;
    // Each axis has its own scale: a 512 by 256 image of a prop drawn on 1024 by 1024 gets 0.5 and
    // 0.25.
    use << "<use href='" << reference(id) << "' transform='scale(" << static_cast<float>(image.width()) / drawn.width
        << ' ' << static_cast<float>(image.height()) / drawn.height << ")'/>";
    paint(image.canvas(), render(image.width(), image.height(), use.str()), 0, 0);
}

Image Land::render(int width, int height, const std::string& content) const
{
    std::ostringstream page;
    page << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height << "'>" << content
         << "</svg>";
    // The page is never written; its name only has to differ from the land's, beside which it pretends to lie.
    return renderPage(Drawing(Path(file_).replace_extension(".page"), page.str()).root());
}

std::string Land::reference(const std::string& id) const
{
    return file_.filename().string() + '#' + id;
}

} // namespace bake
