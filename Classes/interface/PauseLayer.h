#pragma once

#include "interface/BattleDialog.h"

namespace platform {
class Button;
}

/// The pause dialog: a signpost that swings up from the lower edge, to continue, restart or leave the battle.
class PauseLayer : public BattleDialog {
public:
    static std::shared_ptr<PauseLayer> create();
    void extralInit();

private:
    void createPost();
    void crateButtons();
    void btnCallBack(platform::Button& sender);
    void endAnimation(float degrees, std::function<void()> then);

    platform::Node* swingRoot_ = nullptr;
    std::vector<platform::Button*> buttons_;
};
