/*
 * Makes two pictures from one map: the ground itself and a small preview of it. Both wait on the
 * same painted image, and both name the map and the land's files as inputs. The plan is read at
 * once, so a faulty map fails here and not when a picture is drawn.
 */
#include "tools/bake/Grounds.h"

#include "tools/bake/Files.h"
#include "tools/bake/GroundPainter.h"

#include <algorithm>
#include <future>

namespace bake {
namespace {

constexpr const char* kPreviewSheet = "worldmap/minimap.plist";
constexpr int kPreviewWidth = 260;
constexpr int kPreviewHeight = 150;

/// map_7.tmx is previewed in map-7.jpg.
std::string previewName(const Path& map)
{
    std::string name = map.stem().string() + ".jpg";
    std::ranges::replace(name, '_', '-');
    return name;
}

/// The map's own part of the ground, without its bleed.
Image previewOf(const Image& ground, int bleed, const Land& land)
{
    Image preview(kPreviewWidth, kPreviewHeight);
    const int width = ground.width() - 2 * bleed;
    const double zoom = static_cast<double>(kPreviewHeight) / (ground.height() - 2 * bleed);
    const Canvas canvas = preview.canvas();
    cairo_scale(canvas.get(), zoom, zoom);
    // The map fills the height and is centred across: one of 960 by 640 shrinks to 225 by 150 and
    // leaves 17.5 pixels on either side, which show the bleed and then its outermost pixels
    // repeated. A wider map loses both ends.
    cairo_set_source_surface(canvas.get(), ground.surface().get(), (kPreviewWidth / zoom - width) / 2 - bleed, -bleed);
    // Must follow the call above, which sets a new source pattern.
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_paint(canvas.get());
    land.paintProps(preview, {{"preview-note", {}}});
    return preview;
}

} // namespace

std::vector<Picture> groundPictures(const Path& map, const Folders& folders)
{
    const GroundPlan plan(map);
    const auto land = std::make_shared<const Land>(folders.art / "grounds" / (plan.land + ".svg"));
    std::vector<Path> inputs = land->inputs();
    inputs.push_back(map);

    // Painted once, by whichever of the two pictures asks first.
    const std::shared_future<Image> ground =
        std::async(std::launch::deferred, [plan, land] { return GroundPainter(plan, *land).paint(); });
    const Path file = resolveFrom(map, plan.picture).lexically_relative(folders.assets);
    // The painter refers to copies of the plan and the land held by the deferred task. If painting
    // throws, both pictures get the same exception.
    return {{map, inputs, file.string(), "", [ground] { return ground.get(); }},
            {map, inputs, previewName(map), kPreviewSheet,
             [ground, bleed = plan.bleed, land] { return previewOf(ground.get(), bleed, *land); }}};
}

} // namespace bake
