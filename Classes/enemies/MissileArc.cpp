/*
 * Builds the curved flight of a missile from where it stands to a point near its aim, and returns
 * it as an action for the caller to run. The missile must be in place beforehand, since its
 * position is read here.
 */
#include "enemies/MissileArc.h"

#include "platform/scene/Actions.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace platform;

namespace {

constexpr int kScatterUnits = 50;

/// Clockwise degrees, as the node's rotation counts them.
float direction(Vec2 vector)
{
    return -std::atan2(vector.y, vector.x) * 180 / std::numbers::pi_v<float>;
}

/// Over whole units.
float wholeLength(Vec2 vector)
{
    const float x = std::trunc(vector.x);
    const float y = std::trunc(vector.y);
    return std::sqrt(x * x + y * y);
}

} // namespace

ActionPtr aimedArc(Node& missile, Vec2 aim, float heightUnits, float unitsPerSecond, std::function<void()> arrival)
{
    const Vec2 start = missile.getPosition();
    const float r1 = static_cast<float>(std::rand() % kScatterUnits);
    const float r2 = static_cast<float>(std::rand() % kScatterUnits);
    const bool odd = std::rand() % 2 != 0;
    // Both offsets, 0 to 49 units each, are added or both subtracted, so an aim of (300, 200) may
    // give (310, 240) or (290, 160).
    const Vec2 landing = odd ? aim + Vec2{r1, r2} : aim - Vec2{r1, r2};
    const Vec2 control{(start.x + aim.x) / 2, (start.y + landing.y) / 2 + heightUnits};

    missile.setRotation(direction(control - start));
    // Two legs of 50 units at 200 units per second give half a second.
    const float seconds = (wholeLength(start - control) + wholeLength(landing - control)) / unitsPerSecond;
    return act::sequence(
        act::spawn(act::bezierTo(seconds, start, control, landing), act::rotateTo(seconds, direction(aim - control))),
        act::call(std::move(arrival)));
}
