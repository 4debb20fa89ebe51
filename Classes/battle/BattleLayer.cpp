/*
 * Sets up one battle from loading resources to placing the hero. The map is built first, then
 * published in GameData with the chosen mode and level, because the HUD already reads GameData
 * while it is being built. The hero comes last and joins the monster layer, so both sides are
 * ordered by depth in one node. A first-time tutorial is opened by a short timer and freezes the
 * finished battle.
 */
#include "battle/BattleLayer.h"

#include "battle/BattleMap.h"
#include "battle/BattleUILayer.h"
#include "battle/MonsterMaker.h"
#include "battle/Player.h"
#include "battle/PlayerTouchLayer.h"
#include "interface/BattleTutoral.h"
#include "platform/scene/Stage.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "services/ResourceManager.h"
#include "services/SceneManager.h"
#include "services/SoundManager.h"
#include "services/UserDate.h"

using namespace platform;

namespace {

/// The hero stands this far below the map's player point.
constexpr float kHeroDrop = 40;

/// Long enough for the new scene to be running.
constexpr float kTutorialDelaySeconds = 0.01f;

} // namespace

std::shared_ptr<BattleLayer> BattleLayer::create()
{
    return makeNode<BattleLayer>();
}

void BattleLayer::extralInit()
{
    loadResource();
    loadMap();
    if (PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_BATTLE_CONTROLS)) {
        after<&BattleLayer::openTutorial>(kTutorialDelaySeconds);
    }
}

void BattleLayer::loadResource()
{
    ResourceManager::getInstance()->loadAllResource();
}

void BattleLayer::loadMap()
{
    GameData* data = GameData::getInstance();
    UserDate* party = UserDate::getInstance();
    PlayerDateCenter* progress = PlayerDateCenter::getInstance();

    BattleMap* battleMap = addChild(BattleMap::create(), 0);
    data->setTiledMap(battleMap->getTiledMap());
    data->setBattleLayer(this);
    data->setGameMode(progress->getCurrentSelectMode());
    data->setCurrentLevel(progress->getCurrentSelectLevel());
    party->init();

    addChild(PlayerTouchLayer::create(), depth::kControls);
    Node* monsterLayer = battleMap->getTiledMap()->addChild(MonsterMaker::create(), depth::kUnits);
    data->setMonsterLayer(monsterLayer);
    addChild(BattleUILayer::create(), depth::kControls);

    const Vec2 playerPos = battleMap->getPlayerPos();
    const Vec2 heroPos{playerPos.x, playerPos.y - kHeroDrop};
    auto hero = Player::createWithConf();
    hero->setPosition(heroPos);
    // The lower the hero stands, the higher his z, so he covers what is behind him: in a view 640
    // high, y 200 gives z 440.
    hero->setZOrder(static_cast<int>(visibleSize().height - heroPos.y));
    party->setPlayer(hero.get());
    // This is the map's own point, 40 above the hero's node; the HUD places the hints of armed
    // skills by it.
    party->setPlayerPos(playerPos);
    monsterLayer->addChild(std::move(hero));

    SoundManager::getInstance()->playBattleStartSound();
}

void BattleLayer::openTutorial()
{
    if (!PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_BATTLE_CONTROLS)) {
        return;
    }
    // The pause must come before the dialog is added, or the dialog would be paused with the rest.
    SceneManager::revursivelyPauseAllChildren(this);
    addChild(BattleTutoral::create(), depth::kDialog);
}
