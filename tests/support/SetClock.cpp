/*
 * Sets the clock from a local calendar time.
 */
#include "tests/support/SetClock.h"

namespace support {

void SetClock::set(int year, int month, int day, int hour, int minute)
{
    std::tm time{};
    // `std::tm` counts years from 1900 and months from 0: March 2025 is 125 and 2.
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    // Lets `mktime` work out whether daylight saving applies.
    time.tm_isdst = -1;
    start_ = std::mktime(&time);
    elapsed_ = 0;
}

} // namespace support
