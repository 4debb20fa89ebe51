/*
 * Puts the flower into the shared unit cycle and replaces the base strike with a throw of seeds,
 * which then find their targets and land by themselves.
 */
#include "enemies/JinglingHua.h"

#include "enemies/JinglinghuaBullet.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

/// Seeds leave from the flower's head.
constexpr Vec2 kSeedOffset{0, 87};

} // namespace

std::shared_ptr<JinglingHua> JinglingHua::create()
{
    return makeNode<JinglingHua>();
}

void JinglingHua::extralInit()
{
    setUp({.type = MAPUINT_JINGLINGHUA,
           .skeletonId = 20003,
           .bodySlot = "image/Body_Box",
           .box = BoxAnchor::BodyOffset,
           .sleepSeconds = upgradedSleepSeconds(SKILL_JINGLINGHUA),
           .strikesMidAttack = true,
           .tutorialId = TUTORIAL_JINGLINGHUA});
}

// Runs on the skeleton's "att_ev". The base listener wilts the flower when "attack" ends, so this
// override does not call effete().
void JinglingHua::attackCallBack()
{
    endTutorial();
    for (int index = 0; index < kSeedCount; ++index) {
        auto* seed = GameData::getInstance()->getTiledMap()->addChild(JinglinghuaBullet::create(),
                                                                      getPosition() + kSeedOffset, depth::kMissile);
        seed->setParentNode(this);
        seed->setIndex(index);
        // MoveUp reads the position, flower and index, so all three are set before it. It marks a
        // monster at once, which makes the next seed look elsewhere.
        seed->MoveUp();
    }
}
