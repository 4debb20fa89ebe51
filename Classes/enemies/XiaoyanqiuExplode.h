#pragma once

#include "platform/draw/Sprite.h"

/// The burst of a small lava ball: it strikes the monsters round the point once, as it appears, and then plays out.
class XiaoyanqiuExplode : public platform::Sprite {
public:
    /// Strikes at once; the caller places and adds the burst.
    static std::shared_ptr<XiaoyanqiuExplode> createWithPos(platform::Vec2 point);
    void extralInit(platform::Vec2 point);

    /// The area struck by a burst at the point.
    static platform::Rect strikeArea(platform::Vec2 point);
};
