/*
 * Runs a map unit that erupts whenever its regrowth ends: growCallBack starts the attack, and
 * attackCallBack throws the balls before it hands on to the base class.
 */
#include "enemies/Dayanjiang.h"

#include "enemies/DaYanqiu.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"

#include <cstdlib>

namespace {

constexpr float kSleepSeconds = 5;
constexpr int kFewestBalls = 3;
constexpr int kBallChoices = 3;

} // namespace

std::shared_ptr<Dayanjiang> Dayanjiang::create()
{
    return makeNode<Dayanjiang>();
}

void Dayanjiang::extralInit()
{
    setUp({.type = MAPUINT_DAYANJIANG,
           .skeletonId = 20008,
           .bodySlot = "images/Body_Box",
           .box = BoxAnchor::Centred,
           .sleepSeconds = kSleepSeconds});
}

void Dayanjiang::growCallBack()
{
    attack();
}

void Dayanjiang::attackCallBack()
{
    // The remainder is 0 to 2, so an eruption throws 3 to 5 balls; a remainder of 1 gives 4.
    const int balls = std::rand() % kBallChoices + kFewestBalls;
    for (int ball = 0; ball < balls; ++ball) {
        // The ball is placed before it is thrown, because Move reads its position.
        GameData::getInstance()->getTiledMap()->addChild(DaYanqiu::create(), getPosition(), depth::kMissile)->Move();
    }
    MapUintBase::attackCallBack();
}
