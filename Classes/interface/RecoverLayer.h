#pragma once

#include "interface/BattleDialog.h"

namespace platform {
class DigitLabel;
}

/// Offers to revive the fallen hero for stars. When its countdown runs out, the battle is lost.
class RecoverLayer : public BattleDialog {
public:
    static std::shared_ptr<RecoverLayer> create();
    void extralInit();

private:
    void createPricePlate();
    void updateTime();
    void menuCallBack();

    platform::DigitLabel* countdownLabel_ = nullptr;
    int secondsLeft_ = 5;
};
