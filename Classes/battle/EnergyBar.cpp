/*
 * Builds a bar from picture pieces laid end to end, puts a row of lamps on it, and lights as many
 * lamps as the energy fills completely. The layout is done once in extralInit(); after that
 * showEnergy() only switches the visibility of the lamps kept in lamps_.
 */
#include "battle/EnergyBar.h"

#include "services/NodeFactory.h"

#include <algorithm>

using namespace platform;

namespace {

/// The bar has room for this many lamps without a middle piece.
constexpr int kLampsOfTheCaps = 10;
constexpr float kLampSpacing = 18;
constexpr float kFirstLampX = 29;
constexpr float kTimerFrameY = 64;

} // namespace

std::shared_ptr<EnergyBar> EnergyBar::create(int lampCount)
{
    return makeNode<EnergyBar>(lampCount);
}

void EnergyBar::extralInit(int lampCount)
{
    setPicture(image("xuli/xuli_bg_L.png"));
    setAnchor({0, 0});

    totalWidth_ = getContentSize().width;
    // Pieces are anchored at their bottom left corner, so the width so far is also the x of the
    // next one.
    const auto addPiece = [this](const char* name) {
        Sprite* piece = addChild(Sprite::create(image(name)), Vec2{totalWidth_, 0});
        piece->setAnchor({0, 0});
        totalWidth_ += piece->getContentSize().width;
    };
    // One middle piece for each lamp past the tenth: 12 lamps add two, 10 or fewer add none.
    for (int i = kLampsOfTheCaps; i < lampCount; ++i) {
        addPiece("xuli/xuli_bg_M.png");
    }
    addPiece("xuli/xuli_bg_R.png");

    const float middleY = getContentSize().height / 2;
    for (int j = 0; j < lampCount; ++j) {
        const Vec2 position{kLampSpacing * static_cast<float>(j) + kFirstLampX, middleY};
        addChild(Sprite::create(image("xuli/xuli_dengbg.png")), position, 1)->setAnchor({0, 0.5f});
        Sprite* lamp = addChild(Sprite::create(image("xuli/xuli_deng.png")), position, 1);
        lamp->setAnchor({0, 0.5f});
        lamp->setVisible(false);
        lamps_.push_back(lamp);
    }
    addChild(Sprite::create(image("common/powerskill_timerBarBg.png")), Vec2{totalWidth_ / 2, kTimerFrameY});
}

void EnergyBar::showEnergy(float energy, int energyMax)
{
    const float share = static_cast<float>(energyMax) / static_cast<float>(lamps_.size());
    for (std::size_t n = 0; n < lamps_.size(); ++n) {
        // With a maximum of 100 and five lamps a share is 20. At energy 50 the first three lamps
        // get 250, 150 and 50 per cent, so two light up and the third stays dark.
        const float fill = (energy - static_cast<float>(n) * share) * 100 / share;
        lamps_[n]->setVisible(std::clamp(static_cast<int>(fill), 0, 100) > 99);
    }
}
