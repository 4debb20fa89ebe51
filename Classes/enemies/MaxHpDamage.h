#pragma once

#include "platform/core/Geometry.h"

#include <functional>

class Monster;

/// The map units' strikes take a share of the monster's maximum hit points, smaller for tougher monsters.
enum class MaxHpStrike {
    Full, ///< The biting flower, the rolling stone and the small lava burst.
    Seed, ///< One seed of the spirit flower.
};

/// The share of the maximum that such a strike takes from the monster.
float maxHpShare(const Monster& monster, MaxHpStrike strike);

/// The hit points such a strike takes, as the damage number shows them.
int maxHpDamage(const Monster& monster, MaxHpStrike strike);

/// Takes the share from the monster's hit points; at zero that starts its death.
void strikeByMaxHp(Monster& monster, MaxHpStrike strike);

/// Calls `hit` for each registered monster whose hit box meets the area, in the registry's order.
void forEachMonsterIn(const platform::Rect& area, const std::function<void(Monster&)>& hit);
