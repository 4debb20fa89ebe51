#pragma once

#include "enemies/EliteMonster.h"

namespace platform {
class ProgressBar;
class Sprite;
} // namespace platform

/// The charging boss: at its attack spot it strikes, charges under a bar, takes a counter stance in which every strike
/// makes it strike back, or drives the whole battle into a frenzy at one and a half times the speed.
class PaoxiaoBoss : public EliteMonster {
public:
    static std::shared_ptr<PaoxiaoBoss> create(const MonsterUnitConf* conf);
    void extralInit(const MonsterUnitConf* conf);

    /// A strike landed during the charge: the charge animation is cut short, the bar fills on.
    void interrrput();

    /// From the start of a charge until its bar is full.
    virtual bool getXuliState() const { return xuli_; }
    virtual void setXuliState(bool charging) { xuli_ = charging; }

    /// The counter stance is up.
    virtual bool getFanjiState() const { return fanji_; }
    virtual void setFanjiState(bool countering) { fanji_ = countering; }

    void lastMoveCallback() override;

protected:
    void castSkill() override;
    void onAnimationEvent(const std::string& name) override;

private:
    void createXuliBar();
    void charge();
    void endCharge();
    void counterStance();
    void endCounterStance();
    void endFrenzy();

    bool xuli_ = false;
    bool fanji_ = false;
    platform::ProgressBar* xuliBar_ = nullptr;
    platform::Sprite* xuliBarBg_ = nullptr;
};
