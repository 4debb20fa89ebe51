#pragma once

#include "platform/draw/SpriteFrame.h"
#include "platform/scene/Action.h"

#include <vector>

namespace platform {

/// A run of pictures, each shown for the same time.
struct Animation {
    std::vector<Picture> frames;
    float delay = 0; ///< Seconds for each frame.

    Animation reversed() const { return {{frames.rbegin(), frames.rend()}, delay}; }
};

namespace act {

/// Plays the run once on a `Sprite`, which keeps the last frame.
IntervalPtr animate(Animation animation);

} // namespace act

} // namespace platform
