/*
 * Loops a burning animation and counts its own age on every frame until it leaves the registry and
 * the scene. It shares ownership of its boss, so the attack can still be read for as long as the
 * patch burns.
 */
#include "enemies/HuoYan.h"

#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

constexpr float kLifeSeconds = 10;
constexpr float kPatchScale = 0.7f;

} // namespace

std::shared_ptr<HuoYan> HuoYan::create()
{
    return makeNode<HuoYan>();
}

void HuoYan::extralInit()
{
    auto fire = Sprite::create(frame("huoyan_0.png"));
    fire->setScale(kPatchScale);
    fire->run(act::forever(act::animate(AnimationManager::getInstance()->getHuoyanEffectAnimation())));
    sprite_ = addChild(std::move(fire));
    eachFrame<&HuoYan::update>();
}

void HuoYan::setMonster(Monster* owner)
{
    owner_ = retain(owner);
}

Rect HuoYan::getBox() const
{
    return Rect::around(getPosition(), sprite_->getBoundingBox().size());
}

float HuoYan::getAttackH() const
{
    return owner_ ? owner_->getAttackH() : 0;
}

void HuoYan::update(float seconds)
{
    lifeTimer_ += seconds;
    if (lifeTimer_ >= kLifeSeconds) {
        // The registry lets go first, because removeFromParent may release the last reference to
        // the patch; nothing may touch the patch after that call.
        MonsterContainer::getInstance()->removeHuoYan(this);
        cancelAllTimers();
        removeFromParent();
    }
}
