#pragma once

#include <cstdint>

/// The stamina rules on the stored values: what a battle needs and spends, and how many points have grown back since
/// the stored refill time.
namespace stamina {

inline constexpr int STAMINA_MAX = 5;

/// The regrowth counted when the world map is built.
inline constexpr int STAMINA_REFILL_SECONDS = 540;

/// The countdown shown while the world map is open.
inline constexpr int STAMINA_COUNTDOWN_SECONDS = 600;

/// A point, or unlimited stamina.
bool enoughForBattle();

/// A won battle's point, unless stamina is unlimited. Below the full mark a refill is already under way and keeps its
/// progress; from the full mark one starts now.
void spendOnWin(std::int64_t nowSecond);

struct Regrowth {
    int grown;       ///< Whole points since the refill time.
    int towardsNext; ///< Seconds already counted towards the next point.
    int countdownSeconds;
};

/// A refill time in the future counts as no time passed.
Regrowth regrowthSince(std::int64_t refillSecond, std::int64_t nowSecond);

/// Adds the points grown since the stored refill time, up to the maximum, and moves the refill time on by as much.
Regrowth applyRegrowth(std::int64_t nowSecond);

/// The countdown on the world map, which grows a point every STAMINA_COUNTDOWN_SECONDS: adds the points due by now,
/// up to the maximum, with the refill time of the last, and answers the second at which the next is due. A clock set
/// back starts a full period from now, and pays nothing for it.
std::int64_t applyCountdown(std::int64_t dueSecond, std::int64_t nowSecond);

} // namespace stamina
