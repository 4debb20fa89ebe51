/*
 * Loops its flames until a timer set at creation takes the patch out of the battle's container and
 * then out of the scene.
 */
#include "enemies/YanjiangHuoYan.h"

#include "battle/MonsterContainer.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"

using namespace platform;

std::shared_ptr<YanjiangHuoYan> YanjiangHuoYan::create()
{
    return makeNode<YanjiangHuoYan>();
}

void YanjiangHuoYan::extralInit()
{
    flames_ = addChild(Sprite::create(frame("20008_effect_0.png")));
    flames_->run(act::forever(act::animate(AnimationManager::getInstance()->getYanjiangFireEffectAnimation())));
    after<&YanjiangHuoYan::destory>(kLifetimeSeconds);
}

Rect YanjiangHuoYan::getBox() const
{
    return Rect::around(getPosition(), flames_->getBoundingBox().size());
}

void YanjiangHuoYan::destory()
{
    // Unlisting comes first, because removal from the parent may drop the last reference to this
    // node.
    MonsterContainer::getInstance()->removeYanjiangHuoyan(this);
    removeFromParent();
}
