/*
 * Shows the first frame at once, then plays the animation through and removes the sprite.
 */
#include "enemies/OneShotEffect.h"

#include "platform/scene/Actions.h"

using namespace platform;

void OneShotEffect::playOnce(Picture firstFrame, Animation animation)
{
    setPicture(std::move(firstFrame));
    run(act::sequence(act::animate(std::move(animation)), act::removeSelf()));
}
