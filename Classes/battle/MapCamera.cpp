/*
 * Works out, axis by axis, where the map may stand, and applies that limit to zooms and shakes. It
 * keeps no state of its own: each answer comes from the view and the map's present size, scale and
 * anchor.
 */
#include "battle/MapCamera.h"

#include "battle/Shake.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

float clampAxis(float position, float view, float mapLength, float anchor)
{
    // The position is that of the anchor. With a view of 1000, a map of 1600 and anchor 0.5 the
    // range is 200 to 800: at 200 the map's right edge meets the view's, at 800 the left edges
    // meet.
    const float lowest = view - mapLength * (1 - anchor);
    const float highest = mapLength * anchor;
    // A map of 600 in that view gives 700 and 300, so it is centred at 500. std::clamp also
    // requires its bounds in order.
    if (lowest > highest) {
        return (lowest + highest) / 2;
    }
    return std::clamp(position, lowest, highest);
}

class CoveringZoom : public IntervalAction {
public:
    CoveringZoom(float seconds, float scale) : IntervalAction(seconds), scale_(scale) {}

protected:
    // Read when the action starts, so the zoom continues from the scale the map has then.
    void start(Node& map) override { from_ = map.getScaleX(); }

    void update(Node& map, float progress) override
    {
        map.setScale(std::lerp(from_, scale_, progress));
        // The limits depend on the scale, so the clamp has to follow it.
        MapCamera::keepCovering(map);
    }

private:
    float scale_;
    float from_ = 1;
};

} // namespace

Vec2 MapCamera::coveringPosition(const Node& map, Vec2 wanted)
{
    const Size view = visibleSize();
    const Size size = map.getContentSize();
    const Vec2 anchor = map.getAnchor();
    return {clampAxis(wanted.x, view.width, size.width * map.getScaleX(), anchor.x),
            clampAxis(wanted.y, view.height, size.height * map.getScaleY(), anchor.y)};
}

void MapCamera::keepCovering(Node& map)
{
    map.setPosition(coveringPosition(map, map.getPosition()));
}

IntervalPtr MapCamera::zoomTo(float seconds, float scale)
{
    return std::make_unique<CoveringZoom>(seconds, scale);
}

std::unique_ptr<Shake> MapCamera::shake(float seconds, float strength)
{
    auto shake = Shake::create(seconds, strength);
    shake->setRest(&MapCamera::coveringPosition);
    return shake;
}
