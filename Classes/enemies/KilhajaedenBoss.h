#pragma once

#include "enemies/EliteMonster.h"

/// The portal boss: it stands at the boss position and casts, never the same twice running, a turret hole, a monster
/// portal, a group of fire patches or a shield.
class KilhajaedenBoss : public EliteMonster {
public:
    static std::shared_ptr<KilhajaedenBoss> createWithConf(const MonsterUnitConf* conf);
    void extralInit(const MonsterUnitConf* conf);

protected:
    void castSkill() override;
    void openingAnimation() override { born(); }
    void onAnimationEvent(const std::string& name) override;
    void onAnimationComplete(const std::string& name) override;

private:
    void openTurretHole();
    void openPortal();
    void lightFires();
    void raiseShield();

    /// 0 to 3; none yet at first.
    int lastSkill_ = -1;
};
