#pragma once

#include "interface/ResultDialog.h"

/// The loss screen. Building it banks the coins picked up; a loss costs no stamina.
class GameLosterLayer : public ResultDialog {
public:
    static std::shared_ptr<GameLosterLayer> create();
    void extralInit();
};
