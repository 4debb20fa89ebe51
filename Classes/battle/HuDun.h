#pragma once

#include "platform/draw/Sprite.h"

/// The shield round the hero: while it stands the party takes no damage.
class HuDun : public platform::Sprite {
public:
    static std::shared_ptr<HuDun> create();
    void extralInit();

private:
    void stratEndCallBack();
    void standEndCallBack();
    void animationEndCallBack();

    float holdTimeSeconds_ = 0;
};
