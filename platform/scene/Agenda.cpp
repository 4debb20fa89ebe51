/*
 * Steps a node's actions, frame callbacks and timers, each by a method of its own. Stopping
 * something clears its live mark, and sweep() erases it later, so indices stay valid while
 * callbacks run. Each new entry notes the scheduler's step number and is passed over for the rest
 * of that step.
 */
#include "platform/scene/Agenda.h"

#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

#include <algorithm>

// The lists are walked by index and only marked, never shortened: a callback may add to them at any moment.
namespace platform {
namespace {

std::uint64_t currentStep()
{
    return stage().scheduler().stepNumber();
}

} // namespace

void Agenda::addAction(ActionPtr action, int tag)
{
    // Tags need not be unique; stopping by tag stops every action that has it.
    actions_.push_back({std::move(action), tag, currentStep()});
}

void Agenda::stopAction(Node& owner, int tag)
{
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].tag == tag) {
            halt(owner, i);
        }
    }
}

void Agenda::stopAllActions(Node& owner)
{
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        halt(owner, i);
    }
}

bool Agenda::hasAction(int tag) const
{
    return std::ranges::any_of(actions_, [tag](const RunningAction& each) { return each.live && each.tag == tag; });
}

void Agenda::halt(Node& owner, std::size_t index)
{
    // Marked first, so that hasAction() no longer finds it if stop() asks.
    actions_[index].live = false;
    actions_[index].action->halt(owner);
}

void Agenda::startTimer(Callback callback, Rhythm rhythm, float seconds)
{
    // A timer that is already running keeps its elapsed time: 0.8 seconds into an interval of 1, a
    // change to 0.5 makes it due at the next step. A cancelled one is not found and starts afresh.
    if (Timer* running = findTimer(callback)) {
        running->rhythm = rhythm;
        running->interval = seconds;
    } else {
        timers_.push_back({callback, rhythm, seconds, currentStep()});
    }
}

void Agenda::cancelTimer(Callback callback)
{
    if (Timer* running = findTimer(callback)) {
        running->live = false;
    }
}

void Agenda::cancelAllTimers()
{
    for (Timer& timer : timers_) {
        timer.live = false;
    }
}

Agenda::Timer* Agenda::findTimer(Callback callback)
{
    const auto found =
        std::ranges::find_if(timers_, [callback](const Timer& each) { return each.live && each.callback == callback; });
    // The pointer holds only until timers_ grows or is swept.
    return found == timers_.end() ? nullptr : &*found;
}

void Agenda::stepActions(Node& owner, float seconds)
{
    // Both conditions are read anew each time round, since a callback may add entries or end the
    // owner's life.
    for (std::size_t i = 0; i < actions_.size() && owner.isLive(); ++i) {
        // A copy for each action, because advance() reduces it and the next action is due the full
        // step.
        float left = seconds;
        if (actions_[i].live && actions_[i].addedInStep != currentStep() && actions_[i].action->advance(owner, left)) {
            // Indexed again instead of through a reference, which would dangle if advance() had
            // added an action and the vector had moved.
            actions_[i].live = false;
        }
    }
}

void Agenda::stepFrameCallbacks(Node& owner, float seconds)
{
    for (std::size_t i = 0; i < timers_.size() && owner.isLive(); ++i) {
        const Timer& timer = timers_[i];
        if (timer.live && timer.rhythm == Rhythm::EachFrame && timer.addedInStep != currentStep()) {
            // The last use of the reference, as the callback may add timers and so move the
            // vector.
            timer.callback(owner, seconds);
        }
    }
}

void Agenda::stepTimers(Node& owner, float seconds)
{
    for (std::size_t i = 0; i < timers_.size() && owner.isLive(); ++i) {
        const Timer& timer = timers_[i];
        if (timer.live && timer.rhythm != Rhythm::EachFrame && timer.addedInStep != currentStep()) {
            stepTimer(owner, i, seconds);
        }
    }
}

void Agenda::stepTimer(Node& owner, std::size_t index, float seconds)
{
    Timer& timer = timers_[index];
    timer.elapsed += seconds;
    // Summed steps can fall just short: 0.999995 seconds count as 1.
    if (timer.elapsed + kTimeSlackSeconds < timer.interval) {
        return;
    }
    // A timer fires once a step at most, and does not save up the beats that it missed.
    timer.elapsed = std::min<double>(timer.elapsed - timer.interval, seconds);
    // A timer that fires once is dead before its callback runs, so the callback can start it again
    // as a new entry. With an interval of 1 and 1.006 elapsed, a repeating one carries 0.006 into
    // its next beat.
    timer.live = timer.rhythm == Rhythm::Every;
    // Comes last, since the callback may move the timers. It is told the interval, not the time
    // that really passed.
    timer.callback(owner, timer.interval);
}

void Agenda::sweep()
{
    // Erasing destroys the actions and shifts the indices, either of which would break a walk in
    // progress.
    std::erase_if(actions_, [](const RunningAction& each) { return !each.live; });
    std::erase_if(timers_, [](const Timer& each) { return !each.live; });
}

} // namespace platform
