#include "battle/PlayerBase.h"

#include "platform/skeleton/SkeletonAnimation.h"

bool PlayerBase::changeState(__PlayerState__ state)
{
    const __PlayerState__ current = getCurrState();
    if (current == PLAYER_LOCKED || current == state) {
        return false;
    }
    // A heal may lift the party's hit points while the hero lies dead; only the revive gets him up.
    if (current == PLAYER_DEAD && state != PLAYER_REVIVE) {
        return false;
    }
    setCurrState(state);
    return true;
}

void PlayerBase::onStand()
{
    play(PLAYER_STAND, "idle", true);
}

void PlayerBase::onHurt()
{
    play(PLAYER_HURT, "hurt", false);
}

void PlayerBase::onDie()
{
    play(PLAYER_DEAD, "dead", false);
}

void PlayerBase::onFuhuo()
{
    play(PLAYER_REVIVE, "fuhuo", false);
}

void PlayerBase::play(__PlayerState__ state, const char* animation, bool loop)
{
    if (changeState(state)) {
        skeleton_->play(animation, loop);
    }
}
