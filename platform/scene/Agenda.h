#pragma once

#include "platform/scene/Action.h"

#include <cstdint>
#include <vector>

namespace platform {

class Node;

/// The actions and timers of one node. Any of their callbacks may add to it or stop anything in it.
class Agenda {
public:
    /// A timer's callback, which is also its key.
    using Callback = void (*)(Node& node, float seconds);
    enum class Rhythm { EachFrame, Every, Once };

    void addAction(ActionPtr action, int tag);
    void stopAction(Node& owner, int tag);
    void stopAllActions(Node& owner);
    bool hasAction(int tag) const;

    void startTimer(Callback callback, Rhythm rhythm, float seconds);
    void cancelTimer(Callback callback);
    void cancelAllTimers();

    void stepActions(Node& owner, float seconds);
    void stepFrameCallbacks(Node& owner, float seconds);
    void stepTimers(Node& owner, float seconds);

    /// Drops what has ended. Never called from inside a callback.
    void sweep();
    bool isEmpty() const { return actions_.empty() && timers_.empty(); }

private:
    struct RunningAction {
        ActionPtr action;
        int tag;
        std::uint64_t addedInStep;
        bool live = true;
    };

    struct Timer {
        Callback callback;
        Rhythm rhythm;
        float interval;
        std::uint64_t addedInStep;
        double elapsed = 0;
        bool live = true;
    };

    void halt(Node& owner, std::size_t index);
    void stepTimer(Node& owner, std::size_t index, float seconds);
    Timer* findTimer(Callback callback);

    std::vector<RunningAction> actions_;
    std::vector<Timer> timers_;
};

} // namespace platform
