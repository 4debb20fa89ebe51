#include "enemies/Xiaoyanjiang.h"

#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"
#include "enemies/Xiaoyanqiu.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"

#include <algorithm>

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
    const auto& monsters = MonsterContainer::getInstance()->getAllMonsterVec();
    const auto found = std::ranges::find_if(monsters, [this](const Monster* monster) {
        return monster && distance(monster->getPosition(), getPosition()) <= kReach;
    });
    return found == monsters.end() ? nullptr : *found;
}

void Xiaoyanjiang::attackCallBack()
{
    auto* ball = GameData::getInstance()->getTiledMap()->addChild(Xiaoyanqiu::create(), getPosition(), depth::kMissile);
    ball->setMonster(findTagert());
    ball->Move();
    MapUintBase::attackCallBack();
    endTutorial();
}
