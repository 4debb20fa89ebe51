/*
 * Reads the system clock as milliseconds since the epoch, and breaks the whole seconds down into a
 * local calendar time.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace platform {

std::tm Clock::localTime() const
{
    const std::time_t now = seconds();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::int64_t SystemClock::milliseconds() const
{
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace platform
