/*
 * Ties each animation to a state, so that asking again for the current state does not restart its
 * animation. The state is empty at first, which lets the first idle() through.
 */
#include "enemies/MapSpriteBase.h"

#include "platform/skeleton/SkeletonAnimation.h"

bool MapSpriteBase::changeState(_MapSpriteState_ state)
{
    if (mapSpriteState_ == state) {
        return false;
    }
    setMapSpriteState(state);
    return true;
}

void MapSpriteBase::enter(_MapSpriteState_ state, const char* animation, bool loop)
{
    if (changeState(state)) {
        skeleton_->play(animation, loop);
    }
}

void MapSpriteBase::idle()
{
    enter(MAPSPRITE_IDLE, "idle", true);
}

void MapSpriteBase::walk()
{
    enter(MAPSPRITE_WALK, "walk", false);
}

void MapSpriteBase::die()
{
    enter(MAPSPRITE_DEAD, "dead", false);
}
