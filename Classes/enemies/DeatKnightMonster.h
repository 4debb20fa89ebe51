#pragma once

#include "enemies/EliteMonster.h"

/// The knight elite: at its attack spot it swings, channels a beam that heals it until a strike breaks it, or raises
/// a shield.
class DeatKnightMonster : public EliteMonster {
public:
    static std::shared_ptr<DeatKnightMonster> createWithConf(const MonsterUnitConf* conf);
    void extralInit(const MonsterUnitConf* conf);

    /// A channel has started and no strike has broken it.
    virtual bool getElectricityState() const { return electricity_; }
    virtual void setElectricityState(bool channelling) { electricity_ = channelling; }

    /// A strike has landed during the channel.
    virtual bool getInterrupt() const { return interrupt_; }
    virtual void setInterrupt(bool interrupted) { interrupt_ = interrupted; }

    void lastMoveCallback() override;

protected:
    void castSkill() override;
    void onAnimationEvent(const std::string& name) override;

private:
    void startChannel();
    void raiseShield();

    bool electricity_ = false;
    bool interrupt_ = false;
};
