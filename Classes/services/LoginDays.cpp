#include "services/LoginDays.h"

#include "platform/core/Clock.h"
#include "platform/scene/Stage.h"
#include "services/Ids.h"
#include "services/PlayerDateCenter.h"

#include <algorithm>

namespace login {
namespace {

constexpr int kFirstYearOfTm = 1900;
constexpr int kLastDayOfYear = 365;
constexpr int kDaysPer400Years = 146097;

int dateOf(int year, int month, int day)
{
    return year * 10000 + month * 100 + day;
}

int dateOf(const std::tm& time)
{
    return dateOf(time.tm_year + kFirstYearOfTm, time.tm_mon + 1, time.tm_mday);
}

/// Days since 1 March of the year 0 of the Gregorian calendar, which puts the leap day at the end of a year.
int dayNumber(int date)
{
    const int month = date / 100 % 100;
    const int year = date / 10000 - (month <= 2 ? 1 : 0);
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + date % 100 - 1;
    return era * kDaysPer400Years + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
}

int dateOfDayNumber(int number)
{
    const int era = (number >= 0 ? number : number - kDaysPer400Years + 1) / kDaysPer400Years;
    const int dayOfEra = number - era * kDaysPer400Years;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return dateOf(yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day);
}

/// The latest day up to today that falls on the day of the year.
int latestDateOf(const std::tm& now, int dayOfYear)
{
    const int year = now.tm_year + kFirstYearOfTm - (dayOfYear <= now.tm_yday ? 0 : 1);
    return dateOfDayNumber(dayNumber(dateOf(year, 1, 1)) + dayOfYear);
}

/// A store from before the full date: the day of the year of its last start tells the day whose round that start
/// began, the latest such day up to today. Its round was closed only if the gift's popup or the end of the game
/// stamped the same day; a start of today that ended before either leaves today's round still to begin.
int seenDayOfOldStore(const std::tm& now, int launchDay)
{
    const int seen = latestDateOf(now, launchDay);
    const bool closed = PlayerDateCenter::getInstance()->getLastDengluDay() == launchDay;
    return seen == dateOf(now) && !closed ? dateOfDayNumber(dayNumber(seen) - 1) : seen;
}

} // namespace

int today()
{
    return dateOf(platform::stage().clock().localTime());
}

int daysBetween(int fromDate, int toDate)
{
    return dayNumber(toDate) - dayNumber(fromDate);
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
    const int date = dateOf(now);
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
        if (date <= seen) {
            return;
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
