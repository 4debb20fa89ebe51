/*
 * Sets up a stone that, when its attack calls back, strikes each monster inside its rolling area
 * by maximum hit points and then ends its tutorial.
 */
#include "enemies/Guanshi.h"

#include "enemies/MaxHpDamage.h"
#include "enemies/Monster.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"

using namespace platform;

std::shared_ptr<Guanshi> Guanshi::create()
{
    return makeNode<Guanshi>();
}

void Guanshi::extralInit()
{
    setUp({.type = MAPUINT_GUANSHI,
           .skeletonId = 20005,
           .bodySlot = "images/Body_Box",
           .box = BoxAnchor::BodyOffset,
           .sleepSeconds = upgradedSleepSeconds(SKILL_GUANSHI),
           .strikesMidAttack = true,
           .tutorialId = TUTORIAL_GUANSHI});
    // Measured once and kept relative to the stone; getAttackBox adds the position, so a left edge
    // at 10 on a stone at x 300 lies at 310 on the map.
    attackRect_ = slotRect("images/Attack_Box");
}

Rect Guanshi::getAttackBox() const
{
    return attackRect_.movedBy(getPosition());
}

void Guanshi::attackCallBack()
{
    forEachMonsterIn(getAttackBox(), [](Monster& monster) { strikeByMaxHp(monster, MaxHpStrike::Full); });
    endTutorial();
}
