/*
 * Shows the knight's beam and, frame by frame, sends out heal balls until a strike or the time
 * limit ends it. It stays where it was placed and launches each ball from there. The knight must
 * be set before the first update, which reads it without a check.
 */
#include "enemies/ElectricityEffect.h"

#include "enemies/DeatKnightMonster.h"
#include "enemies/XueQiu.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/tilemap/TileMap.h"
#include "services/AnimationManager.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

constexpr float kHealBallSeconds = 0.3f;
constexpr float kChannelSeconds = 6;

} // namespace

std::shared_ptr<ElectricityEffect> ElectricityEffect::create()
{
    return makeNode<ElectricityEffect>();
}

void ElectricityEffect::extralInit()
{
    auto beam = Sprite::create(frame("10051_effect_0.png"));
    beam->run(act::forever(act::animate(AnimationManager::getInstance()->getElectricityEffectAnimation())));
    addChild(std::move(beam));
    eachFrame<&ElectricityEffect::update>();
}

void ElectricityEffect::setMonster(DeatKnightMonster* monster)
{
    // Shared ownership, so the knight's flags and attack value can still be read even if the map
    // has dropped it.
    monster_ = retain(monster);
}

void ElectricityEffect::update(float seconds)
{
    totalSeconds_ += seconds;
    tickSeconds_ += seconds;
    if (tickSeconds_ >= kHealBallSeconds) {
        // Reset to zero, not reduced by the interval, so any overshoot is dropped: with frames of
        // 0.2 s a ball leaves every 0.4 s. One update sends at most one ball, however long the
        // frame.
        tickSeconds_ = 0;
        const Vec2 position = getPosition();
        GameData::getInstance()->getTiledMap()->addChild(
            XueQiu::createWith(monster_.get(), position, monster_->getAttackH()), position, depth::kMissile);
    }
    // Checked after the ball is sent, so the frame that sees the strike can still launch a last
    // one. A strike also wins over the time limit when both fall in the same frame.
    if (monster_->getInterrupt()) {
        monster_->setElectricityState(false);
        removeFromParent();
    } else if (totalSeconds_ >= kChannelSeconds) {
        stopAllActions();
        cancelAllTimers();
        removeFromParent();
    }
}
