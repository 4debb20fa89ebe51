/*
 * Draws a contact sheet straight from a source, without reading or writing baked files. A drawing
 * shows its pictures one by one; a rig is baked in memory and then shown as its setup pose, its
 * packed page and a series of frames for the animations. The frames pass from chosen moments to
 * poses, to a view that holds them all, and to painted images.
 */
#include "tools/bake/Preview.h"

#include "tools/bake/ContactSheet.h"
#include "tools/bake/Drawing.h"
#include "tools/bake/DrawnPictures.h"
#include "tools/bake/Render.h"
#include "tools/bake/Rig.h"
#include "tools/bake/RigPainter.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace bake {
namespace {

using platform::Rect;
using platform::SkeletonData;
using platform::SkeletonPose;

constexpr int kRowPixels = 1900;
constexpr int kFramesPerAnimation = 8;
constexpr double kSetupZoom = 2;
constexpr float kViewMarginUnits = 6;

// The size is rounded up so that a fraction of a pixel at the right or lower edge is not cut off.
Image enlarged(const Image& image, double zoom)
{
    Image large(static_cast<int>(std::ceil(image.width() * zoom)), static_cast<int>(std::ceil(image.height() * zoom)));
    const Canvas canvas = large.canvas();
    cairo_scale(canvas.get(), zoom, zoom);
    paint(canvas, image, 0, 0);
    return large;
}

Image previewDrawing(const Path& file, double zoom)
{
    ContactSheet sheet(kRowPixels);
    const std::vector<Picture> pictures = drawnPictures(file);
    const std::vector<Image> images = drawAll(pictures);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        sheet.add(enlarged(images[i], zoom), Path(pictures[i].name).stem());
    }
    // A drawing that yields no pictures is shown as its whole page instead.
    if (pictures.empty()) {
        sheet.add(renderPage(Drawing(file).root(), zoom), file.filename());
    }
    return sheet.draw();
}

/// The smallest view that shows the origin and all of every pose.
Rect viewOf(const std::vector<SkeletonPose>& poses, bool withBoxes)
{
    platform::Vec2 low;
    platform::Vec2 high;
    for (const SkeletonPose& pose : poses) {
        for (const SkeletonPose::Slot& slot : pose.slots()) {
            // Hidden and fully transparent slots do not widen the view. Attachments without a
            // region are boxes, which count only where they are to be shown.
            if (slot.attachment && slot.color.a > 0 && (withBoxes || slot.attachment->region)) {
                const Rect bounds = slot.transform.bounds(slot.attachment->bounds);
                low = {std::min(low.x, bounds.x), std::min(low.y, bounds.y)};
                high = {std::max(high.x, bounds.maxX()), std::max(high.y, bounds.maxY())};
            }
        }
    }
    // The margin is added on both sides: corners at (-10, 0) and (30, 50) give a view of 52 by 62
    // round (10, 25).
    return Rect::around((low + high) * 0.5f,
                        {high.x - low.x + 2 * kViewMarginUnits, high.y - low.y + 2 * kViewMarginUnits});
}

/// Evenly spread, except that the frame nearest to each event moves on to it.
std::vector<SkeletonData::Event> momentsOf(const SkeletonData::Animation& animation)
{
    // Eight frames have seven gaps between them, so the last frame falls on the end of the
    // animation: 1.4 seconds give steps of 0.2.
    const float interval = animation.duration / (kFramesPerAnimation - 1);
    std::vector<SkeletonData::Event> moments;
    for (int frame = 0; frame < kFramesPerAnimation; ++frame) {
        moments.push_back({interval * static_cast<float>(frame), frame == 0 ? animation.name : ""});
    }
    for (const SkeletonData::Event& event : animation.events) {
        // With steps of 0.2, an event at 0.45 rounds to frame 2, which moves from 0.4 to 0.45. If
        // two events share a frame, it shows both names and the time of the one listed last.
        SkeletonData::Event& nearest = moments[std::lround(event.time / interval)];
        nearest.time = event.time;
        nearest.name += '*' + event.name;
    }
    return moments;
}

void addAnimation(ContactSheet& sheet, const SkeletonData& data, const SkeletonData::Animation& animation,
                  const Image& page, double zoom)
{
    const std::vector<SkeletonData::Event> moments = momentsOf(animation);
    std::vector<SkeletonPose> poses;
    for (const SkeletonData::Event& moment : moments) {
        poses.emplace_back(data).set(&animation, moment.time);
    }
    // One view for all frames keeps the figure at the same scale and place, so that movement
    // between them can be compared.
    const Rect view = viewOf(poses, false);
    sheet.endRow();
    for (std::size_t i = 0; i < poses.size(); ++i) {
        std::ostringstream caption;
        caption << std::fixed << std::setprecision(2) << moments[i].time << ' ' << moments[i].name;
        sheet.add(paintPose(poses[i], page, view, zoom, false), caption.str());
    }
}

Image previewRig(const Path& file, double zoom)
{
    const BakedRig rig = bakeRig(file);
    const SkeletonData data(rig.skeleton, rig.atlas);
    const SkeletonPose setup(data);
    ContactSheet sheet(kRowPixels);
    // The setup pose is enlarged and the page reduced by the same factor: at a zoom of 1 they are
    // drawn at 2 and 0.5.
    sheet.add(paintPose(setup, rig.page, viewOf({setup}, true), kSetupZoom * zoom, true), "setup pose");
    sheet.add(enlarged(rig.page, zoom / kSetupZoom),
              "page " + std::to_string(rig.page.width()) + " x " + std::to_string(rig.page.height()));
    for (const SkeletonData::Animation& animation : data.animations()) {
        addAnimation(sheet, data, animation, rig.page, zoom);
    }
    return sheet.draw();
}

} // namespace

Image preview(const Path& source, double zoom)
{
    // Any ending other than that of a rig is taken for a drawing.
    return source.string().ends_with(kRigEnding) ? previewRig(source, zoom) : previewDrawing(source, zoom);
}

} // namespace bake
