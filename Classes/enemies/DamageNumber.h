#pragma once

#include "platform/core/Geometry.h"

/// The number that rises from a monster that is hurt or healed, on the battle's map. A number yields to a newer one
/// that starts over it: it drops to a small size at once and shrinks away, whole and unfaded, so that a crowd reads one
/// number at a spot and the leaving one never looks buried under the bars round it.
class DamageNumber {
public:
    /// Of the digit strip and its sign, at the point; a critical hit's number is larger and warm.
    static void show(platform::Vec2 point, int amount, const char* strip, const char* sign, bool critical = false);
};
