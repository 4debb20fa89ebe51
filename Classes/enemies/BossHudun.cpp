/*
 * Shows a looping shield and, after a fixed time, ends its monster's protected state and removes
 * itself. The protection is not switched on here, only off.
 */
#include "enemies/BossHudun.h"

#include "enemies/Monster.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

constexpr float kShieldSeconds = 5;

} // namespace

std::shared_ptr<BossHudun> BossHudun::create()
{
    return makeNode<BossHudun>();
}

void BossHudun::extralInit()
{
    auto shield = Sprite::create(frame("10082hudun_0.png"));
    shield->run(act::forever(act::animate(AnimationManager::getInstance()->getBossHudunEffectAnimation())));
    addChild(std::move(shield));
    after<&BossHudun::drop>(kShieldSeconds);
}

void BossHudun::setMonster(Monster* monster)
{
    // Shared ownership keeps the pointer valid in drop, even if the monster has left the map by
    // then.
    monster_ = retain(monster);
}

void BossHudun::drop()
{
    if (monster_) {
        monster_->setWudiState(false);
    }
    removeFromParent();
}
