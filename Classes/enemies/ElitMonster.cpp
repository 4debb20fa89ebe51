#include "enemies/ElitMonster.h"

#include "battle/MonsterContainer.h"
#include "battle/MonsterMoveAI.h"
#include "enemies/MonsterSkillEffect.h"
#include "platform/scene/Actions.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"
#include "services/UserDate.h"

#include <cstdlib>

using namespace platform;

namespace {

constexpr float kSummonOffsetX = 70;
constexpr float kWanderPauseSeconds = 8;

} // namespace

std::shared_ptr<ElitMonster> ElitMonster::createWithConf(const MonsterUnitConf* conf)
{
    return makeNode<ElitMonster>(conf);
}

void ElitMonster::extralInit(const MonsterUnitConf* conf)
{
    setUpElite(conf);
    startSkillTimer();
}

/// Its skills do anything only for the kind of monster they were made for.
bool ElitMonster::castsSpells() const
{
    return getMonsterType() == MTYPE_BOSS_RANGED_MAGIC;
}

void ElitMonster::onAnimationEvent(const std::string& name)
{
    if (!castsSpells()) {
        return;
    }
    if (name == "att_ev") {
        blast();
    } else if (name == "att_ev2") {
        summon();
    } else if (name == "att_ev3") {
        massTeleport();
    }
}

void ElitMonster::blast()
{
    GameData::getInstance()->getTiledMap()->addChild(MonsterSkillEffect::createWith(this),
                                                     UserDate::getInstance()->getPlayerPos(), depth::kEffect);
}

/// Two turrets, one on either side; they have no path and stand where they appear.
void ElitMonster::summon()
{
    const MonsterUnitConf& turret = GameData::getInstance()->requireMonster(MONSTER_TURRET);
    for (const float offsetX : {-kSummonOffsetX, kSummonOffsetX}) {
        auto summoned = Monster::crateWinthConf(&turret);
        summoned->setPosition(getPosition() + Vec2{offsetX, 0});
        MonsterContainer::getInstance()->spawn(*getParent(), std::move(summoned));
    }
}

void ElitMonster::massTeleport()
{
    for (Monster* monster : MonsterContainer::getInstance()->getTransferMonsterVec()) {
        if (monster != this) {
            monster->transfer();
        }
    }
}

/// The approach of any monster, except that it goes on casting instead of walking and keeps its direction flag.
void ElitMonster::lastMove(Vec2 point)
{
    motion().approach(point, false, MonsterMotion::Walk::Keep);
}

/// It never settles: from one of the path's last points to another, with a long pause at each.
void ElitMonster::lastMoveCallback()
{
    if (!moveAI) {
        return;
    }
    const Vec2 spot = MonsterMotion::scatter(moveAI->getRandmonPos());
    lookAt(spot);
    motion().step(spot, [this] { motion().pause(kWanderPauseSeconds, [this] { lastMoveCallback(); }); });
}

/// Held while it wandered, it wanders on from where it stands, instead of rushing back to its path's final point.
void ElitMonster::walkOnWhenLetGo()
{
    if (moveAI->arrived) {
        lastMoveCallback();
    } else {
        EliteMonster::walkOnWhenLetGo();
    }
}
