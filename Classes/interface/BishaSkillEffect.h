#pragma once

#include "platform/draw/Sprite.h"

/// One meteor of the ultimate strike. It only shows: the strike itself does the harm.
class BishaSkillEffect : public platform::Sprite {
public:
    static std::shared_ptr<BishaSkillEffect> create();
    void extralInit();

    /// Falls to the lower left, bursts and removes itself.
    void move();

private:
    void moveEndCallBack();
};
