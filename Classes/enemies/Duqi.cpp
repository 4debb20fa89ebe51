/*
 * Shows a looping poison cloud that removes itself after its lifetime. The box is worked out on
 * request from the node's position and the sprite's size, so it follows the cloud if it is moved.
 */
#include "enemies/Duqi.h"

#include "battle/MonsterContainer.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

constexpr float kLifeSeconds = 4;

} // namespace

std::shared_ptr<Duqi> Duqi::create()
{
    return makeNode<Duqi>();
}

void Duqi::extralInit()
{
    auto cloud = Sprite::create(frame("bullet_10010_0.png"));
    cloud->run(act::forever(act::animate(AnimationManager::getInstance()->getBulletAnimation(MONSTER_POISONER))));
    // The child list owns the sprite; the plain pointer is kept only for measuring it.
    sprite_ = addChild(std::move(cloud));
    after<&Duqi::expire>(kLifeSeconds);
}

Rect Duqi::getBox() const
{
    return Rect::around(getPosition(), sprite_->getBoundingBox().size());
}

void Duqi::expire()
{
    // Taken off the container's list before the node leaves its parent, so that the list does not
    // outlast the cloud.
    MonsterContainer::getInstance()->removeDuqi(this);
    removeFromParent();
}
