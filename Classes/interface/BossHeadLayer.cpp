#include "interface/BossHeadLayer.h"

#include "enemies/Monster.h"
#include "platform/core/Format.h"
#include "platform/draw/Label.h"
#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Stage.h"
#include "services/NodeFactory.h"
#include "services/Numbers.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr float kFromTop = 150;
constexpr Vec2 kPortraitPosition{-29, 22};
constexpr Vec2 kBarsPosition{32, 13};
constexpr Vec2 kLivesPosition{420, 20};
constexpr float kBarAtStart = 99.9f;
constexpr TextStyle kLivesText{.size = 24};

} // namespace

std::shared_ptr<BossHeadLayer> BossHeadLayer::create(Monster& boss)
{
    return makeNode<BossHeadLayer>(boss);
}

void BossHeadLayer::extralInit(Monster& monster)
{
    // The bar stands over the field, where monsters walk under it.
    setPassesTouches(true);
    boss = retain(&monster);
    const Size view = visibleSize();
    Sprite* background =
        addChild(Sprite::create(image("common/boss_hp_bg.png")), Vec2{view.width / 2, view.height - kFromTop});
    background->addChild(Sprite::create(frame(format("boss_icon_%d.png", monster.getMonsterId()))), kPortraitPosition);
    for (int i = 0; i < kBarCount; ++i) {
        auto bar = ProgressBar::create(image(format("common/boss_hp_%d.png", i)), Fill::Rightward);
        bar->setAnchor({0, 0});
        bar->setPercentage(kBarAtStart);
        bars[i] = background->addChild(std::move(bar), kBarsPosition);
    }
    livesLabel = background->addChild(Label::create(format("x%d", kBarCount), kLivesText), kLivesPosition);
    eachFrame<&BossHeadLayer::update>();
}

/// The top bar holds the top fifth of the hit points and empties first.
void BossHeadLayer::update()
{
    const auto maxHp = float(boss->getMaxHp());
    const auto hp = float(boss->getCurrentHp());
    const float segment = maxHp / kBarCount;
    int lives = kBarCount;
    for (int i = kBarCount - 1; i >= 0; --i) {
        // A boss without hit points to speak of shows empty bars rather than a division by zero.
        const int percentage = segment > 0 ? truncateToInt((hp - float(i) * segment) * 100 / segment) : 0;
        bars[i]->setPercentage(float(std::clamp(percentage, 0, 100)));
        if (bars[i]->getPercentage() == 0) {
            --lives;
        }
    }
    livesLabel->setText(format("x%d", lives));
}
