/*
 * Spends a point on a win and gives points back as time passes. `applyRegrowth` counts 540-second
 * periods from the stored refill time, while `applyCountdown` counts 600-second periods from a due
 * second that the caller passes in and gets back moved on. Both advance the stored refill time
 * when they add points, so a later `applyRegrowth` counts from the last point paid.
 */
#include "services/Stamina.h"

#include "services/PlayerDateCenter.h"

#include <algorithm>
#include <limits>

namespace stamina {
namespace {

/// Seconds from one moment to a later one, however far apart they lie; none to a moment that is not later.
std::int64_t secondsBetween(std::int64_t from, std::int64_t to)
{
    if (to <= from) {
        return 0;
    }
    // Unsigned, as the signed difference could overflow for moments far apart; the cap makes it
    // fit the return type.
    const std::uint64_t span = static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    return static_cast<std::int64_t>(std::min<std::uint64_t>(span, std::numeric_limits<std::int64_t>::max()));
}

} // namespace

bool enoughForBattle()
{
    const auto* progress = PlayerDateCenter::getInstance();
    return progress->getTiliWuxianState() || progress->getTiliCount() >= 1;
}

void spendOnWin(std::int64_t nowSecond)
{
    auto* progress = PlayerDateCenter::getInstance();
    if (progress->getTiliWuxianState()) {
        return;
    }
    const int points = progress->getTiliCount();
    progress->saveTiliCount(points > 0 ? points - 1 : 0);
    // Judged by the count before the win: 5 becomes 4 and starts a refill, 3 becomes 2 and leaves
    // the running one alone.
    if (points >= STAMINA_MAX) {
        progress->saveSystemTime(static_cast<long>(nowSecond));
    }
}

Regrowth regrowthSince(std::int64_t refillSecond, std::int64_t nowSecond)
{
    // 1200 seconds, for example, give 2 points, 120 seconds towards the next and a countdown of
    // 600 - 120 = 480.
    const std::int64_t elapsed = secondsBetween(refillSecond, nowSecond);
    const auto towardsNext = static_cast<int>(elapsed % STAMINA_REFILL_SECONDS);
    return {
        .grown = static_cast<int>(std::min<std::int64_t>(elapsed / STAMINA_REFILL_SECONDS, STAMINA_MAX)),
        .towardsNext = towardsNext,
        .countdownSeconds = STAMINA_COUNTDOWN_SECONDS - towardsNext,
    };
}

Regrowth applyRegrowth(std::int64_t nowSecond)
{
    auto* progress = PlayerDateCenter::getInstance();
    const Regrowth regrowth = regrowthSince(progress->getSystemTime(), nowSecond);
    const int count = progress->getTiliCount();
    if (count < STAMINA_MAX) {
        // The points and the time they grew in go together, or a kill between them would pay that time again.
        progress->saveTogether([&] {
            progress->saveTiliCount(std::min(count + regrowth.grown, STAMINA_MAX));
            if (regrowth.grown > 0) {
                // Backdated to the last whole point: with 120 seconds left over, the refill counts
                // from 120 seconds ago.
                progress->saveSystemTime(static_cast<long>(nowSecond - regrowth.towardsNext));
            }
        });
    }
    return regrowth;
}

std::int64_t applyCountdown(std::int64_t dueSecond, std::int64_t nowSecond)
{
    if (dueSecond - nowSecond > STAMINA_COUNTDOWN_SECONDS) {
        return nowSecond + STAMINA_COUNTDOWN_SECONDS;
    }
    if (nowSecond < dueSecond) {
        return dueSecond;
    }
    // Due at 1000 and now 2300 gives 1300 / 600 + 1 = 3 points. A count of 3 has room for 2, which
    // saves 1600 as the refill time, and the next is due at 2800.
    const std::int64_t due = (nowSecond - dueSecond) / STAMINA_COUNTDOWN_SECONDS + 1;
    auto* progress = PlayerDateCenter::getInstance();
    const int count = progress->getTiliCount();
    if (count < STAMINA_MAX) {
        const auto grown = static_cast<int>(std::min<std::int64_t>(due, STAMINA_MAX - count));
        progress->saveTogether([&] {
            progress->saveTiliCount(count + grown);
            progress->saveSystemTime(static_cast<long>(dueSecond + (grown - 1) * STAMINA_COUNTDOWN_SECONDS));
        });
    }
    return dueSecond + due * STAMINA_COUNTDOWN_SECONDS;
}

} // namespace stamina
