/*
 * Plays an opening animation, then counts two clocks per frame, one for the shots and one for the
 * hole's life, and finally plays the opening backwards and removes itself. `setMonster` has to
 * come before the first shot, which takes its bullet from the owner.
 */
#include "enemies/Shidong.h"

#include "enemies/Bullet.h"
#include "enemies/Monster.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/tilemap/TileMap.h"
#include "services/AnimationManager.h"
#include "services/BattleOutcome.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

constexpr float kShotSeconds = 3;
constexpr float kOpenSeconds = 9;

} // namespace

std::shared_ptr<Shidong> Shidong::create()
{
    return makeNode<Shidong>();
}

void Shidong::extralInit()
{
    auto hole = Sprite::create(frame("shidong_borth_0.png"));
    hole->run(act::sequence(act::animate(AnimationManager::getInstance()->getShidongBorthEffectAnimation()),
                            act::call([this] { opened(); })));
    sprite_ = addChild(std::move(hole));
}

void Shidong::setMonster(Monster* owner)
{
    owner_ = retain(owner);
}

void Shidong::opened()
{
    // The clocks start only now, so the opening takes nothing from the 9 s.
    eachFrame<&Shidong::update>();
    sprite_->run(act::forever(act::animate(AnimationManager::getInstance()->getShidongIdleEffectAnimation())));
}

void Shidong::update(float seconds)
{
    fireTimer_ += seconds;
    lifeTimer_ += seconds;
    // It outlives the boss that opened it, but shoots no more once the battle is decided.
    if (fireTimer_ >= kShotSeconds && !battleDecided()) {
        fire();
        // Each shot waits for the first frame at least 3 s after the last: with frames of 0.4 s,
        // at 3.2 s and 6.4 s, and the hole closes at 9.2 s.
        fireTimer_ = 0;
    }
    if (lifeTimer_ >= kOpenSeconds) {
        // Without this `update` would call `close` again every frame and keep restarting the
        // closing animation.
        cancelAllTimers();
        close();
    }
}

void Shidong::fire()
{
    const Vec2 position = getPosition();
    // The bullet is a child of the map, not of the hole, so it flies on after the hole is gone.
    GameData::getInstance()
        ->getTiledMap()
        ->addChild(Bullet::createWithId(owner_.get()), position, depth::kMissile)
        ->fire();
}

void Shidong::close()
{
    sprite_->stopAllActions();
    const auto opening = AnimationManager::getInstance()->getShidongBorthEffectAnimation();
    sprite_->run(act::sequence(act::animate(opening.reversed()), act::call([this] { removeFromParent(); })));
}
