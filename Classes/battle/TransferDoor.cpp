/*
 * Lets monsters out at the front of a path on a frame timer and then removes itself. update counts
 * the time and the monsters, and createMonster hands each new one to MonsterContainer with the
 * portal path as its route.
 */
#include "battle/TransferDoor.h"

#include "battle/MapPath.h"
#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"
#include "platform/draw/Animation.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/BattleOutcome.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"

#include <array>
#include <cstdlib>

using namespace platform;

namespace {

constexpr int kMonstersPerDoor = 4;
constexpr float kSpawnIntervalSeconds = 2;
constexpr std::array kDoorMonsters{MONSTER_BRUTE, MONSTER_STALKER, MONSTER_IMP};

/// Walks exactly through the waypoints.
constexpr int kExactMove = 1;

} // namespace

std::shared_ptr<TransferDoor> TransferDoor::createWithPath(const std::vector<Vec2>& path)
{
    return makeNode<TransferDoor>(path);
}

void TransferDoor::extralInit(const std::vector<Vec2>& path)
{
    path_ = path;
    auto portal = Sprite::create(frame("door1.png"));
    portal->run(act::forever(act::animate(AnimationManager::getInstance()->getTransferDoorEffectAnimation())));
    addChild(std::move(portal));
    if (!path_.empty()) {
        // The path is used only to place the door; an empty one leaves the position as it is.
        setPosition(path_.front());
    }
    eachFrame<&TransferDoor::update>();
}

void TransferDoor::update(float seconds)
{
    timerSeconds_ += seconds;
    // A door outlives the boss that opened it; once the battle is decided it lets no more out.
    if (spawned_ >= kMonstersPerDoor || battleDecided()) {
        stopAllActions();
        cancelAllTimers();
        removeFromParent();
        // Nothing may touch the door after its removal, which can destroy it.
        return;
    }
    if (timerSeconds_ > kSpawnIntervalSeconds) {
        createMonster();
        // Starts again from zero and drops the surplus, so each gap is slightly over two seconds.
        // The fourth monster comes after about 8 s, and the door closes on the next frame.
        timerSeconds_ = 0;
        ++spawned_;
    }
}

void TransferDoor::createMonster()
{
    const int id = kDoorMonsters[static_cast<std::size_t>(std::rand() % static_cast<int>(kDoorMonsters.size()))];
    const MonsterUnitConf& conf = GameData::getInstance()->requireMonster(id);
    // Monsters join the door's parent, not the door, so they stay when it closes. The door must
    // therefore have a parent by now.
    MonsterContainer::getInstance()->spawn(*getParent(), Monster::crateWinthConf(&conf),
                                           [](Monster& monster) { monster.createAI(PORTAL_PATH_ID, kExactMove); });
}
