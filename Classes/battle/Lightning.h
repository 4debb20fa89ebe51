#pragma once

#include "platform/draw/Sprite.h"

/// One bolt of the lightning skill: it strikes the monsters under it as it begins and goes when its flash ends.
class Lightning : public platform::Sprite {
public:
    static std::shared_ptr<Lightning> create();
    void extralInit();

    void starAnimtion();

    /// The middle two thirds of the bolt's width and the lower half of its height, in its parent's space.
    platform::Rect getBox() const;

private:
    void animationEndCallBack();
};
