/*
 * Compares the stored day of the last login with the current one and bridges the turn of a year.
 */
#include "screens/LoginDays.h"

#include "platform/core/Clock.h"
#include "platform/scene/Stage.h"
#include "services/PlayerDateCenter.h"

namespace login {
namespace {

constexpr int kFirstYearOfTm = 1900;

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int lengthOfYear(int year)
{
    return isLeapYear(year) ? 366 : 365;
}

} // namespace

int daysSinceLastLogin()
{
    const auto* progress = PlayerDateCenter::getInstance();
    const int days = progress->getCurrentDengluDay() - progress->getLastDengluDay();
    if (days >= 0) {
        return days;
    }
    const int thisYear = platform::stage().clock().localTime().tm_year + kFirstYearOfTm;
    // A negative difference means that the year has turned: from day 360 to day 2 gives -358, and
    // with 365 days last year that makes 7.
    return days + lengthOfYear(thisYear - 1);
}

bool isNewDay()
{
    const auto* progress = PlayerDateCenter::getInstance();
    return progress->getLastDengluDay() != progress->getCurrentDengluDay();
}

} // namespace login
