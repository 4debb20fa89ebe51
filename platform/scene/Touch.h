#pragma once

#include "platform/core/Geometry.h"

#include <span>

namespace platform {

/// One finger, in the coordinates of the scene.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous; ///< Where it was at the event before.
    Vec2 start;
};

using Touches = std::span<const Touch>;

enum class TouchMode {
    None,
    OneByOne,  ///< Is offered each new touch, front to back, and swallows the ones it claims.
    AllAtOnce, ///< Gets the touches that nobody claimed.
};

} // namespace platform
