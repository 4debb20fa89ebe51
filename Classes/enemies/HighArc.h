#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Action.h"

/// The lob of the map units' missiles: from where the node is to `to`, bending up by `height` over the midpoint.
platform::IntervalPtr highArc(float seconds, platform::Vec2 from, platform::Vec2 to, float height);
