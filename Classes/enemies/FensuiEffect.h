#pragma once

#include "enemies/OneShotEffect.h"

/// The shards of a shattered monster.
class FensuiEffect : public OneShotEffect {
public:
    static std::shared_ptr<FensuiEffect> create();
    void extralInit();
};
