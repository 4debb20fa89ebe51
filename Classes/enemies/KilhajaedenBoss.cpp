/*
 * Draws a skill at random, plays its animation and lets the events inside that animation put the
 * effect on the field. The drawn number only chooses the animation; the event's name decides what
 * appears. Turret holes and fire patches go on the tile map and keep a link to this boss.
 */
#include "enemies/KilhajaedenBoss.h"

#include "battle/MapPath.h"
#include "battle/MonsterContainer.h"
#include "battle/TransferDoor.h"
#include "enemies/HuoYan.h"
#include "enemies/Shidong.h"
#include "platform/tilemap/TileMap.h"
#include "services/BattleOutcome.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"

#include <cstdlib>

namespace {

constexpr int kSkillCount = 4;
constexpr int kFewestFires = 3;
constexpr int kFireSpread = 3;

} // namespace

std::shared_ptr<KilhajaedenBoss> KilhajaedenBoss::createWithConf(const MonsterUnitConf* conf)
{
    return makeNode<KilhajaedenBoss>(conf);
}

void KilhajaedenBoss::extralInit(const MonsterUnitConf* conf)
{
    // The elite set-up comes before the timer that starts the casting.
    setUpElite(conf);
    startSkillTimer();
}

/// Never the same skill twice running.
void KilhajaedenBoss::castSkill()
{
    int skill = 0;
    // Draws again until the number differs from the last one: after a 2, another 2 is thrown away
    // and a 0 is kept. The initial -1 matches no draw, so the first is always accepted. The loop
    // can end only while there are at least two skills.
    do {
        skill = std::rand() % kSkillCount;
    } while (skill == lastSkill_);
    lastSkill_ = skill;
    playSkill(skill);
}

/// A skill whose moment comes after the battle is decided leaves nothing on the field.
void KilhajaedenBoss::onAnimationEvent(const std::string& name)
{
    if (battleDecided()) {
        return;
    }
    if (name == "att_ev") {
        openTurretHole();
    } else if (name == "att_ev2") {
        getParent()->addChild(TransferDoor::createWithPath(MapPath::getInstance()->getTransferPathByRandom()));
    } else if (name == "att_ev3") {
        lightFires();
    } else if (name == "att_ev4") {
        raiseShield(getParent(), 0);
    }
}

void KilhajaedenBoss::openTurretHole()
{
    auto hole = Shidong::create();
    // The boss is set before the hole is handed over, since the move leaves this pointer empty.
    hole->setMonster(this);
    GameData::getInstance()->getTiledMap()->addChild(std::move(hole), MapPath::getInstance()->getShidongPosByRandom(),
                                                     depth::kGroundFire);
}

/// Each patch on a spot of its own drawing, so two may share one.
void KilhajaedenBoss::lightFires()
{
    // Gives 3 to 5 patches: a draw of 7 leaves 1 after the division by 3, which makes 4.
    const int count = std::rand() % kFireSpread + kFewestFires;
    for (int i = 0; i < count; ++i) {
        auto fire = HuoYan::create();
        fire->setMonster(this);
        HuoYan* burning = GameData::getInstance()->getTiledMap()->addChild(
            std::move(fire), MapPath::getInstance()->getHuoYanPosByRandom(), depth::kGroundFire);
        // Each patch is registered once it is on the map, through the pointer addChild returns;
        // the patch takes itself off the registry when it burns out.
        MonsterContainer::getInstance()->addHuoyan(burning);
    }
}
