/*
 * Flies an arrow to the point where the hero stood when it was fired. The flight ends in one of
 * two ways: arrival costs the hero hit points and unlists the arrow, while breaking it cancels the
 * arrival. The owner is retained because the damage is worked out from it only on landing.
 */
#include "enemies/YouxiaBullet.h"

#include "battle/CalculateDamage.h"
#include "battle/MonsterContainer.h"
#include "enemies/MissileArc.h"
#include "enemies/Monster.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"
#include "services/UserDate.h"

using namespace platform;

namespace {

constexpr float kArcUnits = 300;
constexpr float kUnitsPerSecond = 600;

} // namespace

std::shared_ptr<YouxiaBullet> YouxiaBullet::createWithId(Monster* owner, int index)
{
    return makeNode<YouxiaBullet>(owner, index);
}

void YouxiaBullet::extralInit(Monster* owner, int /*index*/)
{
    owner_ = retain(owner);
    auto arrow = Sprite::create(frame("bullet_10052_jianyu_0.png"));
    arrow->run(act::forever(act::animate(AnimationManager::getInstance()->getJianyuAnimation())));
    sprite_ = addChild(std::move(arrow));
}

void YouxiaBullet::fire()
{
    run(aimedArc(*this, UserDate::getInstance()->getPlayerPos(), kArcUnits, kUnitsPerSecond, [this] { arrive(); }));
}

void YouxiaBullet::dead()
{
    // The flight's last step is the call to arrive, so stopping the actions is what spares the
    // hero. Unlike arrive, this leaves the container's list alone.
    stopAllActions();
    removeFromParent();
}

Rect YouxiaBullet::getBox() const
{
    return Rect::around(getPosition(), sprite_->getBoundingBox().size());
}

void YouxiaBullet::arrive()
{
    UserDate::getInstance()->reducePlayerHp(CalculateDamage::getPlayerHurt(owner_.get()));
    MonsterContainer::getInstance()->removeYouxiaBullet(this);
    removeFromParent();
}
