#pragma once

#include "platform/scene/Layer.h"

#include <array>

namespace platform {
class Label;
class ProgressBar;
} // namespace platform

class Monster;

/// The portrait and hit points of an elite or boss: five bars, one over the other, each for a fifth.
class BossHeadLayer : public platform::Layer {
public:
    static std::shared_ptr<BossHeadLayer> create(Monster& boss);
    void extralInit(Monster& boss);

private:
    static constexpr int kBarCount = 5;

    void update();

    std::array<platform::ProgressBar*, kBarCount> bars_{};
    platform::Label* livesLabel_ = nullptr;
    std::shared_ptr<Monster> boss_; ///< Kept readable after its death.
};
