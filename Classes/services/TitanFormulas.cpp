/*
 * Works out a titan's level, stats and level-up price from its stored level and base figures.
 */
#include "services/TitanFormulas.h"

#include "services/Numbers.h"
#include "services/PlayerDateCenter.h"

#include <cstdint>

namespace titan {
namespace {

constexpr float kPricePerStep = 0.1f;

int levelOffset(int roleId)
{
    switch (roleId) {
    case ROLE_LAVA: return 10;
    case ROLE_FROST: return 5;
    case ROLE_MECH: return 15;
    default: return 0;
    }
}

} // namespace

int effectiveLevel(int roleId)
{
    return clampedSum(PlayerDateCenter::getInstance()->getPlayerRoleLevelById(roleId), levelOffset(roleId));
}

float grown(float base, int effectiveLevel)
{
    // Level 1 is the base itself; a base of 100 at level 6 gives 100 + 5 x 0.2 x 100 = 200.
    return base + static_cast<float>(effectiveLevel - std::int64_t{1}) * kGrowthPerLevel * base;
}

int levelUpPrice(int baseCost, int effectiveLevel)
{
    const std::int64_t level = effectiveLevel;
    // Sums the levels from 2 up to this one: level 3 gives 2 + 3 = 5, so a base cost of 100
    // becomes 100 + 500 x 0.1 = 150.
    const std::int64_t steps = (level - 1) * (level + 2) / 2;
    const auto surcharge = static_cast<float>(static_cast<double>(steps) * baseCost);
    return truncateToInt(static_cast<float>(baseCost) + surcharge * kPricePerStep);
}

} // namespace titan
