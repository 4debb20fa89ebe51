#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Action.h"
#include "platform/scene/Node.h"

// What the missiles of the map units share.

/// The lob from `from` to `to`, bending up by `height` over the midpoint.
platform::IntervalPtr highArc(float seconds, platform::Vec2 from, platform::Vec2 to, float height);

/// The missile's spinning picture, of the bullet with that id.
void addBulletSprite(platform::Node& missile, int bulletId);
