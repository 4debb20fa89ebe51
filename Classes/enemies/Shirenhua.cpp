/*
 * Sets up a map unit that strikes every monster inside a box beside its body. `updateDirection`
 * chooses the side, `getAttackBox` turns it into a rectangle on the map, and `attackCallBack`
 * strikes there.
 */
#include "enemies/Shirenhua.h"

#include "enemies/MaxHpDamage.h"
#include "enemies/Monster.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"

using namespace platform;

std::shared_ptr<Shirenhua> Shirenhua::create()
{
    return makeNode<Shirenhua>();
}

void Shirenhua::extralInit()
{
    setUp({.type = MAPUINT_SHIRENHUA,
           .skeletonId = 20001,
           .bodySlot = "image/Body_Box",
           .box = BoxAnchor::BodyOffset,
           .sleepSeconds = upgradedSleepSeconds(SKILL_SHIRENHUA),
           .strikesMidAttack = true,
           .tutorialId = TUTORIAL_SHIRENHUA});
    attackSize_ = slotRect("image/Attack_Box").size();
}

void Shirenhua::updateDirection(bool facingRight)
{
    setDirection(facingRight);
    if (!facingRight) {
        skeleton().setScaleX(-1);
    }
}

Rect Shirenhua::getAttackBox() const
{
    const Vec2 p = getPosition();
    const Rect body = bodyRect();
    // With the flower at x 100 and a body at offset -20, 40 wide, the box starts at 120 facing
    // right, and at 100 + 20 - 120 = 0 facing left.
    const float x = getDirection() ? p.x + body.width / 2 : p.x - body.x - 3 * body.width;
    return {x, p.y + body.y, attackSize_.width, attackSize_.height};
}

void Shirenhua::attackCallBack()
{
    forEachMonsterIn(getAttackBox(), [](Monster& monster) {
        strikeByMaxHp(monster, MaxHpStrike::Full);
        // Swallowed: it goes on to die out of sight.
        if (monster.getCurrentHp() <= 0) {
            monster.setVisible(false);
        }
    });
    // Reached whether or not the bite hit a monster.
    endTutorial();
}
