#pragma once

#include "enemies/EliteMonster.h"

/// The demon elite: it walks no path but vanishes from one hunter point to the next, sometimes to an attack spot where
/// it strikes the hero; it also devours the monsters around it to heal, and summons minions.
class DemonMonster : public EliteMonster {
public:
    static std::shared_ptr<DemonMonster> createWithConf(const MonsterUnitConf* conf);
    void extralInit(const MonsterUnitConf* conf);

protected:
    void castSkill() override;
    void openingAnimation() override { walk2(); }
    void onAnimationEvent(const std::string& name) override;
    void onAnimationComplete(const std::string& name) override;

private:
    void reappear();
    void devour();
    void summonMinion();

    /// The vanish under way ends at an attack spot.
    bool strikeAfterReappearing_ = false;
};
