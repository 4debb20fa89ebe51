#pragma once

#include "platform/scene/Node.h"

namespace platform {
class SkeletonAnimation;
}

/// What the hero is doing, each with its animation.
enum __PlayerState__ {
    PLAYER_NONE = -1, ///< Before the first change.
    PLAYER_STAND = 0,
    PLAYER_HURT = 1,
    PLAYER_REVIVE = 4,
    PLAYER_DEAD = 5,
    PLAYER_LOCKED = 10, ///< Refuses every change.
};

/// The hero's figure and its states. A dead hero stays dead until it is revived.
class PlayerBase : public platform::Node {
public:
    /// Answers whether the state changed: never to the state it has, never out of the locked state, and out of the
    /// dead state only to the revive.
    virtual bool changeState(__PlayerState__ state);
    virtual __PlayerState__ getCurrState() const { return currState_; }
    virtual void setCurrState(__PlayerState__ state) { currState_ = state; }

    void onStand();
    void onHurt();
    void onDie();
    void onFuhuo();

protected:
    platform::SkeletonAnimation* skeleton_ = nullptr;

private:
    void play(__PlayerState__ state, const char* animation, bool loop);

    __PlayerState__ currState_ = PLAYER_NONE;
};
