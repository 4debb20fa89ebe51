/*
 * Sets up a map trap from a table of settings and, on its attack callback, throws one ball from
 * its own position onto the tile map. The target is looked up at that moment; from then on the
 * ball runs its flight and burst by itself.
 */
#include "enemies/Xiaoyanjiang.h"

#include "enemies/Xiaoyanqiu.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

constexpr float kReach = 200;

} // namespace

std::shared_ptr<Xiaoyanjiang> Xiaoyanjiang::create()
{
    return makeNode<Xiaoyanjiang>();
}

void Xiaoyanjiang::extralInit()
{
    setUp({.type = MAPUINT_XIAOYANJIANG,
           .skeletonId = 20007,
           .bodySlot = "images/Body_Box",
           .box = BoxAnchor::Centred,
           .sleepSeconds = upgradedSleepSeconds(SKILL_XIAOYANJIANG),
           .tutorialId = TUTORIAL_XIAOYANJIANG});
}

Monster* Xiaoyanjiang::findTagert() const
{
    return firstMonsterWithin(kReach);
}

void Xiaoyanjiang::attackCallBack()
{
    auto* ball = GameData::getInstance()->getTiledMap()->addChild(Xiaoyanqiu::create(), getPosition(), depth::kMissile);
    // The target goes in before Move, which fixes the landing point once and for all. With no
    // monster in reach this is null, and the ball falls beside the pool.
    ball->setMonster(findTagert());
    ball->Move();
    MapUintBase::attackCallBack();
    endTutorial();
}
