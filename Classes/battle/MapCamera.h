#pragma once

#include "platform/scene/Action.h"

#include <memory>

namespace platform {
class Node;
struct Vec2;
} // namespace platform

class Shake;

/// Keeps the battle's tile map over the whole view. A drag, a pinch, the win's zoom and the end of a shake all leave
/// the map where this clamp allows at the scale it has then, so no black shows beside it.
class MapCamera {
public:
    /// The place nearest `wanted` at which the map covers the view; on an axis where it is smaller than the view, the
    /// map is centred.
    static platform::Vec2 coveringPosition(const platform::Node& map, platform::Vec2 wanted);
    static void keepCovering(platform::Node& map);

    /// Scales the map round its anchor and keeps it over the view at every step.
    static platform::IntervalPtr zoomTo(float seconds, float scale);

    /// Jolts the map round the place that the clamp allows, and leaves it there.
    static std::unique_ptr<Shake> shake(float seconds, float strength);
};
