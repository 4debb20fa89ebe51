/*
 * Takes an action through its life: the first advance() starts it, and its end or a halt() stops
 * and rewinds it.
 */
#include "platform/scene/Action.h"

#include <algorithm>

namespace platform {

bool Action::advance(Node& target, float& seconds)
{
    if (!underWay_) {
        underWay_ = true;
        start(target);
    }
    const bool ended = step(target, seconds);
    if (ended) {
        halt(target);
    }
    return ended;
}

void Action::halt(Node& target)
{
    if (underWay_) {
        // Cleared before stop(), so that a halt() from within it does nothing.
        underWay_ = false;
        stop(target);
        rewind();
    }
}

bool IntervalAction::step(Node& target, float& seconds)
{
    elapsed_ += seconds;
    // A duration of 0 never gets past this test, so nothing is divided by 0.
    if (elapsed_ + kTimeSlackSeconds < duration_) {
        const auto progress = static_cast<float>(elapsed_ / duration_);
        seconds = 0;
        update(target, easing_ ? easing_(progress) : progress);
        return false;
    }
    // Hands back the time beyond the end: 1.2 seconds into a duration of 1 leaves 0.2. Ending
    // within the slack would give less than 0, hence the clamp.
    seconds = std::clamp(static_cast<float>(elapsed_ - duration_), 0.0f, seconds);
    update(target, 1);
    return true;
}

} // namespace platform
