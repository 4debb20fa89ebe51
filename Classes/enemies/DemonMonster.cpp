/*
 * Drives a boss that moves by vanishing and reappearing instead of walking a path. A timer picks a
 * random skill, the skill plays an animation, and the animation's events and completion do the
 * actual work. A strike takes three animations in a row, walk, walk2 and attack, and one flag
 * carries the intent from the first to the last.
 */
#include "enemies/DemonMonster.h"

#include "battle/MapPath.h"
#include "battle/MonsterContainer.h"
#include "enemies/DemonMinMonster.h"
#include "platform/core/Log.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"
#include "services/UserDate.h"

#include <cstdlib>

using namespace platform;

namespace {

enum DemonSkill { SKILL_VANISH_TO_STRIKE, SKILL_DEVOUR, SKILL_SUMMON, SKILL_VANISH, kDemonSkillCount };

constexpr float kDevourReach = 150;
constexpr float kMinionOffsetX = -30;

} // namespace

std::shared_ptr<DemonMonster> DemonMonster::createWithConf(const MonsterUnitConf* conf)
{
    return makeNode<DemonMonster>(conf);
}

void DemonMonster::extralInit(const MonsterUnitConf* conf)
{
    setUpElite(conf);
    // Placed while the opening walk2 is still playing, so it appears at a hunter point. The skill
    // timer starts at birth, since this monster has no path end to wait for.
    setPosition(MapPath::getInstance()->getLieshouNextPos());
    startSkillTimer();
}

/// "walk" is its vanishing and "walk2" its reappearing.
void DemonMonster::castSkill()
{
    // Four equally likely cases, two of which vanish, so about half of the casts move the demon.
    switch (std::rand() % kDemonSkillCount) {
    case SKILL_VANISH_TO_STRIKE:
        strikeAfterReappearing_ = true;
        walk();
        break;
    case SKILL_DEVOUR: attack2(); break;
    case SKILL_SUMMON: attack3(); break;
    default: walk(); break;
    }
}

void DemonMonster::onAnimationComplete(const std::string& name)
{
    // A hurt makes it vanish, blocked or not: it has no path to be held on.
    if (name == "hurt") {
        // The strike flag is left as it is: a demon hurt on its way to strike vanishes again and
        // still comes out at an attack spot.
        walk();
    } else if (name == "walk") {
        reappear();
    } else if (name == "walk2") {
        if (strikeAfterReappearing_) {
            attack();
            // Cleared only here, after reappear has used it to choose the spot; clearing it
            // earlier would lose the attack.
            strikeAfterReappearing_ = false;
        } else {
            idle();
        }
    } else {
        EliteMonster::onAnimationComplete(name);
    }
}

void DemonMonster::reappear()
{
    MapPath* paths = MapPath::getInstance();
    if (strikeAfterReappearing_) {
        const Vec2 spot = paths->getLieshouAttackPos();
        lookAt(spot);
        setPosition(spot);
    } else {
        setPosition(paths->getLieshouNextPos());
    }
    // The move is made between the two animations, while the demon is out of sight.
    walk2();
}

void DemonMonster::onAnimationEvent(const std::string& name)
{
    if (name == "att_ev") {
        // The blow takes the hero's hit points directly; the base class handler is not called for
        // any event.
        UserDate::getInstance()->reducePlayerHp(getAttackH());
    } else if (name == "att_ev2") {
        devour();
    } else if (name == "att_ev3") {
        summonMinion();
    }
}

/// Whatever stands near it, minions and bosses alike, gives it its hit points and dies.
void DemonMonster::devour()
{
    for (Monster* victim : MonsterContainer::getInstance()->getAllMonsterVec()) {
        if (!victim) {
            log::fatal("lpMonster != NULL");
        }
        // A victim already dying has nothing left to give.
        if (victim == this || victim->getCurrentHp() <= 0 ||
            distance(victim->getPosition(), getPosition()) > kDevourReach) {
            // The reach is inclusive: a victim exactly 150 away is devoured, one at 151 is spared.
            continue;
        }
        // Has to come before the victim is emptied: one with 300 left gives 300, while the other
        // order would give 0.
        addHp(victim->getCurrentHp());
        victim->setCurrentHp(0);
    }
}

void DemonMonster::summonMinion()
{
    auto minion = DemonMinMonster::createWithConf(&GameData::getInstance()->requireMonster(MONSTER_MINION));
    minion->setPosition(getPosition() + Vec2{kMinionOffsetX, 0});
    minion->setZOrder(depth::kUnits);
    MonsterContainer::getInstance()->spawn(*GameData::getInstance()->getTiledMap(), std::move(minion));
}
