#pragma once

#include "platform/scene/Layer.h"

#include <memory>

namespace platform {
class ProgressBar;
class SkeletonAnimation;
} // namespace platform

/// The screen between the level select and a battle: it loads the battle's sound effects one by one under a bar,
/// while a monster shows off in the middle, and then opens the battle.
class ProgressLayer : public platform::Layer {
public:
    static std::shared_ptr<ProgressLayer> create();
    void extralInit();

private:
    void createBackdrop();
    void createMonster();
    void attack();
    void loadStep();
    void enterBattle();

    platform::ProgressBar* loadingBar_ = nullptr;
    int loadIndex = 0;
    platform::SkeletonAnimation* monster_ = nullptr;
};
