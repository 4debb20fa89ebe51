/*
 * Runs a critter on two timers: a repeating one starts the walk animation, and a per-frame one
 * settles death and moves the pacing kind. The end of "walk" brings the critter back to idle and
 * closes the time in which taps give coins. Taps that wound only lower the hit points; the next
 * frame notices that they are used up, starts the death animation, drops the coins and leaves the
 * registry. The node itself goes when "dead" has played out.
 */
#include "enemies/MapSprite.h"

#include "battle/Coin.h"
#include "battle/MapSpriteConf.h"
#include "battle/MonsterContainer.h"
#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"
#include "services/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace platform;

namespace {

constexpr float kFullHp = 100;
constexpr float kHpPerTap = 30;
constexpr int kCoinsAtDeath = 10;
/// A mirrored critter starts its rhythm this far on, so that the pacing kind sets off at once.
constexpr float kLeftFacingHeadStartSeconds = 20;
constexpr float kPacingSeconds = 3;
constexpr float kPacingStep = 0.1f;
constexpr float kPacingRange = 20;
constexpr int kCoinScatter = 40;
constexpr int kCoinDrop = 25;
constexpr int kIntervalJitterSteps = 10;
constexpr float kIntervalJitterStepSeconds = 0.1f;

float baseWalkIntervalSeconds(int id)
{
    switch (id) {
    case 30001:
    case 30004:
    case 30006: return 6;
    case 30002:
    case 30003: return 3;
    case 30005: return 8;
    default: return 5;
    }
}

/// Within 0.9 s of the kind's rhythm, so that critters of one kind do not walk in step.
float drawWalkInterval(int id)
{
    // The jitter is 0 to 0.9 s either way, so a base of 3 gives 2.1 to 3.9: a draw of 7 with a
    // minus sign makes 2.3.
    const float sign = std::rand() % 2 == 0 ? -1.0f : 1.0f;
    const float jitter = static_cast<float>(std::rand() % kIntervalJitterSteps) * kIntervalJitterStepSeconds * sign;
    return std::abs(baseWalkIntervalSeconds(id) + jitter);
}

} // namespace

std::shared_ptr<MapSprite> MapSprite::createWithConf(MapSpriteConf conf)
{
    return makeNode<MapSprite>(conf);
}

void MapSprite::extralInit(const MapSpriteConf& conf)
{
    id_ = conf.id;
    direction_ = conf.direction;
    touch_ = conf.touch;
    touchDie_ = conf.touchDie;
    walkingLeft_ = direction_;
    coinCount_ = touchDie_ ? kCoinsAtDeath : 1;

    auto skeleton = AnimationManager::getInstance()->getMapUintSkeletonAnimationById(id_);
    skeleton->setScaleX(direction_ ? 1 : -1);
    walkTimer_ = direction_ ? 0 : kLeftFacingHeadStartSeconds;
    skeleton_ = addChild(std::move(skeleton));
    // Read before the bar is built, because buildHpBar places the bar at this box's height.
    box_ = skeleton_->getSlotBox("Body_Box");
    if (touch_) {
        buildHpBar();
    }
    hp_ = maxHp_ = kFullHp;
    idle();
    listen();

    // Drawn once for each critter, so its rhythm stays the same; the walk timer and the pacing in
    // update() share this value.
    walkInterval_ = drawWalkInterval(id_);
    eachFrame<&MapSprite::update>();
    every<&MapSprite::updateTime>(walkInterval_);
}

void MapSprite::buildHpBar()
{
    const Vec2 overHead{0, box_.height};
    hpBg_ = addChild(Sprite::create(image("common/hpBg.png")), overHead);
    hpBar_ = addChild(ProgressBar::create(image("common/hp_bar.png"), Fill::Rightward), overHead);
    // The bar stays hidden until the first wound, when hurt() shows it together with its
    // background.
    hpBar_->setPercentage(kFullHp);
    hpBg_->setVisible(false);
    hpBar_->setVisible(false);
}

void MapSprite::listen()
{
    skeleton_->setCompleteListener([this](const std::string& name) {
        if (name == "dead") {
            // Death removes the node only here, so the "dead" animation must be left to finish.
            removeFromParent();
        } else if (name == "walk") {
            idle();
            setDropCoinState(false);
        }
    });
    skeleton_->setEventListener([this](const std::string& name) {
        if (name == "playSound") {
            SoundManager::getInstance()->playMapSpriteSoundById(id_);
        }
    });
}

Rect MapSprite::getRect() const
{
    return box_.movedBy(getPosition());
}

void MapSprite::updateTime()
{
    walk();
    // A critter that dies of taps never opens the coin window, as its coins come at death.
    if (!touchDie_) {
        setDropCoinState(true);
    }
}

void MapSprite::hurt()
{
    // From 100 the taps leave 70, 40, 10 and -20, so the fourth one kills.
    hp_ -= kHpPerTap;
    // Only a tappable critter has a bar; for the others the hit points still fall, but there is
    // nothing to draw.
    if (!hpBar_) {
        return;
    }
    if (!hpBar_->isVisible()) {
        hpBar_->setVisible(true);
        hpBg_->setVisible(true);
    }
    // The clamp keeps the last tap, which takes the hit points below 0, from giving the bar a
    // negative percentage.
    hpBar_->setPercentage(static_cast<float>(std::clamp(static_cast<int>(hp_ / maxHp_ * kFullHp), 0, 100)));
}

void MapSprite::dropIcon()
{
    for (int coin = 0; coin < coinCount_; ++coin) {
        const int side = std::rand() % 2 == 0 ? 1 : -1;
        // The sign is applied before the remainder, so dx runs from -39 to 39: a draw of 95 with
        // side -1 gives -15. Both offsets share the side, and dy is then lowered by 25, giving -64
        // to 14.
        const int dx = std::rand() * side % kCoinScatter;
        const int dy = std::rand() * side % kCoinScatter - kCoinDrop;
        auto* dropped = getParent()->addChild(Coin::createWithTag(false),
                                              getPosition() + Vec2{static_cast<float>(dx), static_cast<float>(dy)});
        dropped->setCount(1);
        dropped->jump();
    }
}

void MapSprite::update(float seconds)
{
    walkTimer_ += seconds;
    if (hp_ <= 0) {
        hp_ = 0;
        // Both timers stop before anything else. Otherwise the coins would drop again on the next
        // frame, and a later walk() would replace the "dead" animation whose end removes the node.
        cancel<&MapSprite::update>();
        cancel<&MapSprite::updateTime>();
        die();
        // Needs the parent, which the critter still has because it stays in the scene until "dead"
        // ends.
        dropIcon();
        MonsterContainer::getInstance()->removeMapSprite(this);
        return;
    }
    if (id_ != kPacingId) {
        return;
    }
    // With an interval of 3 the critter paces on each frame while the timer is between 3 and 6,
    // then the timer starts again from 0.
    if (walkTimer_ > walkInterval_) {
        sheep_logic();
    }
    if (walkTimer_ > walkInterval_ + kPacingSeconds) {
        walkTimer_ = 0;
    }
}

void MapSprite::sheep_logic()
{
    // The offset follows the distance from the starting point. The critter turns round at 0 and at
    // 20, and its picture is mirrored at the same moment.
    if (walkingLeft_) {
        walkOffset_ -= kPacingStep;
        if (walkOffset_ <= 0) {
            walkingLeft_ = false;
            skeleton_->setScaleX(-1);
        }
        setPosition(getPosition() + Vec2{-kPacingStep, 0});
    } else {
        walkOffset_ += kPacingStep;
        if (walkOffset_ >= kPacingRange) {
            walkingLeft_ = true;
            skeleton_->setScaleX(1);
        }
        setPosition(getPosition() + Vec2{kPacingStep, 0});
    }
}
