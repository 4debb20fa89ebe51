#include "services/Stamina.h"

#include "services/PlayerDateCenter.h"

#include <algorithm>

namespace stamina {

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
    if (points >= STAMINA_MAX) {
        progress->saveSystemTime(static_cast<long>(nowSecond));
    }
}

Regrowth regrowthSince(std::int64_t refillSecond, std::int64_t nowSecond)
{
    const std::int64_t elapsed = std::max<std::int64_t>(nowSecond - refillSecond, 0);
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
