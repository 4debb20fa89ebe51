#include "services/LoginDays.h"

#include "platform/core/Clock.h"
#include "platform/scene/Stage.h"
#include "services/Ids.h"
#include "services/PlayerDateCenter.h"
#include "services/Singleton.h"

#include <algorithm>
#include <chrono>

namespace login {
namespace {

using namespace std::chrono;

constexpr int kFirstYearOfTm = 1900;
constexpr int kLastDayOfYear = 365;
constexpr int kLastYear = 9999;

int dateOf(const year_month_day& day)
{
    return static_cast<int>(day.year()) * 10000 + static_cast<int>(static_cast<unsigned>(day.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(day.day()));
}

year_month_day calendarDayOf(const std::tm& time)
{
    return year{time.tm_year + kFirstYearOfTm} / (time.tm_mon + 1) / time.tm_mday;
}

/// The stored form as a day. A figure edited into no date at all counts from the first of its nearest month.
sys_days dayOf(int date)
{
    const year_month first{year{std::clamp(date / 10000, 0, kLastYear)}, month(std::clamp(date / 100 % 100, 1, 12))};
    return sys_days{first / 1} + days{date % 100 - 1};
}

int dateOf(sys_days day)
{
    return dateOf(year_month_day{day});
}

/// The latest day up to today that falls on the day of the year.
int latestDateOf(const std::tm& now, int dayOfYear)
{
    const year inYear{now.tm_year + kFirstYearOfTm - (dayOfYear <= now.tm_yday ? 0 : 1)};
    return dateOf(sys_days{inYear / January / 1} + days{dayOfYear});
}

/// A store from before the full date: the day of the year of its last start tells the day whose round that start
/// began, the latest such day up to today. Its round was closed only if the gift's popup or the end of the game
/// stamped the same day; a start of today that ended before either leaves today's round still to begin.
int seenDayOfOldStore(const std::tm& now, int launchDay)
{
    const int seen = latestDateOf(now, launchDay);
    const bool closed = PlayerDateCenter::getInstance()->getLastDengluDay() == launchDay;
    return seen == dateOf(calendarDayOf(now)) && !closed ? dateOf(dayOf(seen) - days{1}) : seen;
}

/// The first day that this run of the game saw. The game has run on every day from it to today.
class RunningSince : public Singleton<RunningSince> {
public:
    int date = 0;
};

} // namespace

int today()
{
    return dateOf(calendarDayOf(platform::stage().clock().localTime()));
}

int daysBetween(int fromDate, int toDate)
{
    return static_cast<int>((dayOf(toDate) - dayOf(fromDate)).count());
}

int seenDay()
{
    return PlayerDateCenter::getInstance()->getDengluDate();
}

bool isBonusRoundOpen()
{
    return PlayerDateCenter::getInstance()->getDailyBonusDate() < seenDay();
}

bool seeToday()
{
    auto* progress = PlayerDateCenter::getInstance();
    const std::tm now = platform::stage().clock().localTime();
    const int date = dateOf(calendarDayOf(now));
    int& runningSince = RunningSince::getInstance()->date;
    if (runningSince == 0) {
        runningSince = date;
    }
    bool began = false;
    progress->saveTogether([&] {
        int seen = seenDay();
        int played = seen;
        if (seen == 0) {
            const int launchDay = std::clamp(progress->getCurrentDengluDay(), 0, kLastDayOfYear);
            seen = seenDayOfOldStore(now, launchDay);
            progress->saveDengluDate(seen);
            progress->saveDailyBonusDate(progress->getLastDengluDay() == launchDay ? seen : 0);
            // A game that ended on a later day than it started was played on that day too, which keeps the run.
            played = std::max(seen, latestDateOf(now, std::clamp(progress->getLastDengluDay(), 0, kLastDayOfYear)));
        }
        if (daysBetween(date, seen) > 1) {
            // Further ahead than a clock set back or a flight west leaves it: the day was seen on a wrong clock.
            // Today carries on the round that it began, so the wrong day costs at most today.
            progress->saveDengluDate(date);
            progress->saveDailyBonusDate(std::min(progress->getDailyBonusDate(), date));
            return;
        }
        if (date <= seen) {
            return;
        }
        if (runningSince < date) {
            // A game left running through a whole day, in a battle say, was played on that day as well.
            played = std::max(played, dateOf(dayOf(date) - days{1}));
        }
        began = true;
        progress->saveDengluDate(date);
        progress->saveDayliyLingquState(false);
        if (daysBetween(played, date) > 1) {
            progress->saveDailyBonus(0);
        }
        for (int type = QUEST_BUY_STAMINA; type <= QUEST_SHOP_PURCHASE; ++type) {
            progress->saveDaliyQuest(type, 0);
            progress->saveDaliyQuestAward(type, false);
        }
    });
    return began;
}

} // namespace login
