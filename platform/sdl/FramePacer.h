#pragma once

#include <chrono>

namespace platform {

/// Tells a loop when to wake and how many fixed steps to take.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// At least one. Time that four steps do not make up for is forgotten.
    int stepsDue(Clock::time_point now, Clock::duration interval);

    Clock::time_point nextStep() const { return nextStep_; }

    /// Forgets the time until now.
    void restart(Clock::time_point now) { nextStep_ = now; }

private:
    Clock::time_point nextStep_;
};

} // namespace platform
