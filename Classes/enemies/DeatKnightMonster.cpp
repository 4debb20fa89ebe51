/*
 * Turns the knight's animation events into skills: one starts the healing channel, another raises
 * the shield, and the rest go to the elite base class. The channel is a node of its own on the map
 * and works with the knight through two flags: it polls the interrupt flag, and clears the
 * channelling flag when a strike breaks it.
 */
#include "enemies/DeatKnightMonster.h"

#include "enemies/ElectricityEffect.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"

namespace {

/// The knight is drawn larger than its body box, which keeps the size of scale 1.
constexpr float kSkeletonScale = 1.2f;

} // namespace

std::shared_ptr<DeatKnightMonster> DeatKnightMonster::createWithConf(const MonsterUnitConf* conf)
{
    return makeNode<DeatKnightMonster>(conf);
}

void DeatKnightMonster::extralInit(const MonsterUnitConf* conf)
{
    setUpElite(conf, kSkeletonScale);
}

void DeatKnightMonster::onAnimationEvent(const std::string& name)
{
    if (name == "att_ev2") {
        startChannel();
    } else if (name == "att_ev3") {
        raiseShield(GameData::getInstance()->getTiledMap(), depth::kUnits);
    } else {
        EliteMonster::onAnimationEvent(name);
    }
}

void DeatKnightMonster::startChannel()
{
    auto channel = ElectricityEffect::create();
    channel->setMonster(this);
    GameData::getInstance()->getTiledMap()->addChild(std::move(channel), getPosition(), depth::kEffect);
    electricity_ = true;
    // Cleared at each start, because a strike left over from before would end the new channel on
    // its first update.
    interrupt_ = false;
}
