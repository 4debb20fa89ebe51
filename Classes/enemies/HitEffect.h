#pragma once

#include "enemies/OneShotEffect.h"

/// The spark where an attack lands on the hero: 1 for magic, 2 for blows and arrows.
class HitEffect : public OneShotEffect {
public:
    static std::shared_ptr<HitEffect> createWithId(int id);
    void extralInit(int id);
};
