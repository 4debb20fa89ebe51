#pragma once

#include "platform/widgets/Button.h"

namespace platform {
class DigitLabel;
class ProgressBar;
class Sprite;
} // namespace platform

/// The power button, which the combos charge: once the charge has passed 99 a press gives a burst of free strikes.
/// It also shows the running combo count.
class PowerSkillButton : public platform::Button {
public:
    static constexpr float kBurstSeconds = 5;

    static std::shared_ptr<PowerSkillButton> create();
    PowerSkillButton();
    void extralInit();

    /// The charge is the highest combo count seen since the last burst.
    void raiseCharge(int combo);
    bool isBursting() const { return powerBurst_; }

    /// Becomes ready once the charge has passed 99; shows the charge otherwise.
    void updateCharge();

    void showCombo(int combo);
    void fadeCombo();

private:
    void powerMenuCallBack();
    void burstEnd();

    platform::ProgressBar* powerBar_ = nullptr;
    platform::DigitLabel* comboLabel_ = nullptr;
    platform::Sprite* powerGlow_ = nullptr;
    platform::Node* icon_ = nullptr;
    int powerCharge_ = 0;
    bool powerReady_ = false;
    bool powerBurst_ = false;
};
