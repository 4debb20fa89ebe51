#pragma once

#include "platform/draw/Sprite.h"

/// The ring of fire that a strike of the lava titan leaves: for a while it keeps every monster inside it burning.
class Huoyanquan : public platform::Sprite {
public:
    static std::shared_ptr<Huoyanquan> createWithHurt(float attack);
    void extralInit(float attack);

private:
    void update(float seconds);

    float ageSeconds_ = 0;
    float attack_ = 0;
};
