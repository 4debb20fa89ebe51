/*
 * Turns elapsed time into a bounded number of fixed steps.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kMostStepsPerFrame = 4;

} // namespace

int FramePacer::stepsDue(Clock::time_point now, Clock::duration interval)
{
    // With an interval of 10 and a step due at 0, time 25 gives 3 steps and the next at 30; time
    // 100 first moves the due time to 70, giving 4 and 110.
    nextStep_ = std::max(nextStep_, now - (kMostStepsPerFrame - 1) * interval);
    const int steps = 1 + static_cast<int>(std::max(now - nextStep_, Clock::duration::zero()) / interval);
    nextStep_ += steps * interval;
    return steps;
}

} // namespace platform
