#pragma once

#include "platform/scene/Node.h"

#include <array>
#include <functional>

namespace platform {
class Label;
}

/// The ultimate button with its count of charges, and the rain of meteors that a charge buys.
class UltimateStrike : public platform::Node {
public:
    static std::shared_ptr<UltimateStrike> create(std::function<void()> onOutOfCharges);
    void extralInit(std::function<void()> onOutOfCharges);

private:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
    static constexpr int kMeteorCount = kColumns * kRows;

    void bishaMenuCallBack();
    void updateSkillCountNotification();
    void shufflePoints();
    void createBishaEffect();
    void dropMeteor();
    static void bishaHurt();

    std::function<void()> onOutOfCharges_;
    platform::Label* ultimateCountLabel_ = nullptr;
    std::array<platform::Vec2, kMeteorCount> ultimatePoints_{};
    int ultimateEffectIndex_ = 0;
};
