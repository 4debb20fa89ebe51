/*
 * Plays one flash and has MonsterContainer strike whatever lies in a box cut from the picture's
 * bounds. The strike goes out as the flash starts, so the bolt must be in place before
 * starAnimtion() is called.
 */
#include "battle/Lightning.h"

#include "battle/MonsterContainer.h"
#include "platform/draw/Animation.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"

using namespace platform;

std::shared_ptr<Lightning> Lightning::create()
{
    return makeNode<Lightning>();
}

void Lightning::extralInit()
{
    // The first frame gives the sprite its size, which getBox() needs.
    setPicture(frame("shandian_1.png"));
}

void Lightning::starAnimtion()
{
    run(act::sequence(act::animate(AnimationManager::getInstance()->getLightningEffectAnimation()),
                      act::call([this] { animationEndCallBack(); })));
    MonsterContainer::getInstance()->underLightningSkillAttack(getBox());
}

Rect Lightning::getBox() const
{
    const Rect bounds = getBoundingBox();
    const Size size = getContentSize();
    // An unscaled bolt 120 wide and 300 high at (100, 50) gives a box at (120, 50), 80 wide and
    // 150 high.
    return {bounds.x + size.width / 6, bounds.y, size.width * 2 / 3, size.height / 2};
}

void Lightning::animationEndCallBack()
{
    removeFromParent();
}
