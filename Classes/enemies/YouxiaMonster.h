#pragma once

#include "enemies/EliteMonster.h"

/// The ranger elite: at its attack spot it shoots, or looses a volley of six arrows at the hero that a tap can break.
class YouxiaMonster : public EliteMonster {
public:
    static std::shared_ptr<YouxiaMonster> createWithConf(const MonsterUnitConf* conf);
    void extralInit(const MonsterUnitConf* conf);

    void lastMoveCallback() override;

protected:
    void castSkill() override;
    void onAnimationEvent(const std::string& name) override;

private:
    void startVolley();
    void volleyStep(float seconds);

    int arrowsFired_ = 0;
    float volleySeconds_ = 0;
};
