/*
 * Strikes the monsters in a fixed rectangle while the node is still being built, and leaves only
 * the animation to play out afterwards.
 */
#include "enemies/XiaoyanqiuExplode.h"

#include "enemies/MaxHpDamage.h"
#include "enemies/Monster.h"
#include "platform/draw/Animation.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

/// The burst reaches further to the right and up than to the left and down.
constexpr Vec2 kAreaCornerOffset{-50, -30};
constexpr Size kAreaSize{120, 80};

} // namespace

std::shared_ptr<XiaoyanqiuExplode> XiaoyanqiuExplode::createWithPos(Vec2 point)
{
    return makeNode<XiaoyanqiuExplode>(point);
}

Rect XiaoyanqiuExplode::strikeArea(Vec2 point)
{
    // For a point at (100, 100) the corner is (50, 70), and the area spans x 50 to 170 and y 70 to
    // 150.
    const Vec2 corner = point + kAreaCornerOffset;
    return {corner.x, corner.y, kAreaSize.width, kAreaSize.height};
}

void XiaoyanqiuExplode::extralInit(Vec2 point)
{
    setPicture(frame("yanjing_0.png"));
    run(act::sequence(act::animate(AnimationManager::getInstance()->getXYJEffectAnimation()), act::removeSelf()));
    forEachMonsterIn(strikeArea(point), [](Monster& monster) {
        // The figure is worked out before the strike, from the monster as this burst found it.
        monster.hurtTip(maxHpDamage(monster, MaxHpStrike::Full));
        strikeByMaxHp(monster, MaxHpStrike::Full);
    });
}
