#pragma once

#include "platform/draw/Animation.h"
#include "platform/draw/Sprite.h"

/// A sprite that plays its frame animation once from its first frame and then removes itself.
class OneShotEffect : public platform::Sprite {
protected:
    void playOnce(platform::Picture firstFrame, platform::Animation animation);
};
