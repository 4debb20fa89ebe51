#pragma once

#include "enemies/OneShotEffect.h"

/// The splash of blood under a damage number.
class BooldEffect : public OneShotEffect {
public:
    static std::shared_ptr<BooldEffect> create();
    void extralInit();
};
