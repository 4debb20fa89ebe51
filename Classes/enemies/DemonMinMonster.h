#pragma once

#include "enemies/EliteMonster.h"

/// The demon's minion: it vanishes once to an attack spot and then goes through its attack at every interval, though
/// it never hurts the hero.
class DemonMinMonster : public EliteMonster {
public:
    static std::shared_ptr<DemonMinMonster> createWithConf(const MonsterUnitConf* conf);
    void extralInit(const MonsterUnitConf* conf);

protected:
    void castSkill() override;
    void openingAnimation() override { idle(); }

    /// It hears no events, so its attack hurts nobody and makes no sound.
    void onAnimationEvent(const std::string& /*name*/) override {}
    void onAnimationComplete(const std::string& name) override;

private:
    /// Its one vanish has happened.
    bool teleported_ = false;
};
