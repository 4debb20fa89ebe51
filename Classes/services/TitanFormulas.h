#pragma once

/// How a titan grows with its level, for the battle and for the screens that sell levels.
namespace titan {

/// The share of its first attack and hit points that a titan gains with each level.
inline constexpr float kGrowthPerLevel = 0.2f;

/// The stored level plus the titan's head start.
int effectiveLevel(int roleId);

float grown(float base, int effectiveLevel);
int levelUpPrice(int baseCost, int effectiveLevel);

} // namespace titan
