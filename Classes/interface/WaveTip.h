#pragma once

#include "platform/draw/Sprite.h"

/// The pulsing sign that marks for a moment where monsters are about to enter the field.
class WaveTip : public platform::Sprite {
public:
    static std::shared_ptr<WaveTip> create();
    void extralInit();
};
