#pragma once

#include "interface/ResultDialog.h"

/// The win screen. Building it records the victory: unlocks, stars, coins, stamina and the daily quest.
class GameWinLayer : public ResultDialog {
public:
    static std::shared_ptr<GameWinLayer> create();
    void extralInit();

private:
    void menuCallBack(platform::Button& sender) override;
};
