#pragma once

#include "platform/scene/Layer.h"

#include <array>

namespace platform {
class Label;
class ProgressBar;
} // namespace platform

class Monster;

/// The portrait and hit points of a boss-class monster at the top of the screen: five bars, one over the other, each
/// for a fifth of its hit points, and the count of those not yet empty.
class BossHeadLayer : public platform::Layer {
public:
    static constexpr int kBarCount = 5;

    static std::shared_ptr<BossHeadLayer> create(Monster& boss);
    void extralInit(Monster& boss);

private:
    void update();

    std::array<platform::ProgressBar*, kBarCount> bars{};
    platform::Label* livesLabel = nullptr;
    std::shared_ptr<Monster> boss; ///< Kept readable after its death, which the bar then goes on showing.
};
