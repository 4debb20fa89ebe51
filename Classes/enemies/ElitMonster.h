#pragma once

#include "enemies/EliteMonster.h"

/// The summoner elite: from birth it casts, even while walking, a blast on the hero, two turrets beside itself or a
/// mass teleport of walking monsters; at its path's end it wanders among the last points.
class ElitMonster : public EliteMonster {
public:
    static std::shared_ptr<ElitMonster> createWithConf(const MonsterUnitConf* conf);
    void extralInit(const MonsterUnitConf* conf);

    void lastMove(platform::Vec2 point) override;
    void lastMoveCallback() override;

protected:
    void onAnimationEvent(const std::string& name) override;
    void walkOnWhenLetGo() override;

private:
    bool castsSpells() const;
    void blast();
    void summon();
    void massTeleport();
};
