#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Node.h"

#include <functional>

/// The flight of a shot at the hero or an ally: a Bezier curve to a point scattered round the aim, turning the
/// missile from its rising to its falling direction, then the arrival.
platform::ActionPtr aimedArc(platform::Node& missile, platform::Vec2 aim, float heightUnits, float unitsPerSecond,
                             std::function<void()> arrival);
