#pragma once

#include "enemies/Monster.h"

#include <string>

/// The demon's minion: it vanishes once to an attack spot and then goes through its attack at every interval, though
/// it never hurts the hero.
class DemonMinMonster : public Monster {
public:
    static std::shared_ptr<DemonMinMonster> createWithConf(const MonsterUnitConf* conf);
    void extralInit(const MonsterUnitConf* conf);

private:
    void actionTimer();
    void onAnimationComplete(const std::string& name);

    bool teleported_ = false;
};
