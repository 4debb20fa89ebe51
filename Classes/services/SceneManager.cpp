#include "services/SceneManager.h"

#include "battle/BattleLayer.h"
#include "battle/ItemContainer.h"
#include "battle/MonsterContainer.h"
#include "battle/ProgressLayer.h"
#include "platform/scene/Stage.h"
#include "screens/MapSelectScene.h"
#include "screens/MenuScene.h"
#include "screens/StoryLayer.h"
#include "services/AnimationFactory.h"
#include "services/BattleOutcome.h"
#include "services/SoundManager.h"
#include "services/UserDate.h"

using namespace platform;

namespace {

/// What the last battle left behind, so that the next one starts from nothing.
void resetBattleCaches()
{
    UserDate::destory();
    BattleOutcome::destroy();
    AnimationFactory::destroy();
    MonsterContainer::destroy();
    ItemContainer::destroy();
}

/// Builds the screen of the type on the scene, starting its music where it has one.
void fill(Node& scene, _SceneType_ type)
{
    SoundManager& sound = *SoundManager::getInstance();
    switch (type) {
    case SCENE_STORY: scene.addChild(StoryLayer::create()); break;
    case SCENE_LOADING: scene.addChild(ProgressLayer::create()); break;
    case SCENE_MENU:
        scene.addChild(MenuScene::create());
        sound.playMenuBgSound();
        break;
    case SCENE_MAP_SELECT:
        sound.playMenuBgSound();
        scene.addChild(MapSelectScene::create());
        break;
    case SCENE_BATTLE:
        resetBattleCaches();
        scene.addChild(BattleLayer::create());
        sound.playBattleBgSound();
        break;
    default: break;
    }
}

} // namespace

void SceneManager::replaceScene(_SceneType_ type)
{
    // The old screen stops at once, though the handler that called may still be running on it.
    Node* running = stage().runningScene();
    if (running) {
        running->removeAllChildren();
    }
    const auto scene = Node::create();
    fill(*scene, type);
    if (running) {
        running->removeAllChildren();
    }
    stage().replaceScene(scene);
}

void SceneManager::revursivelyPauseAllChildren(Node* node)
{
    node->pause();
    for (const auto& child : node->getChildren()) {
        revursivelyPauseAllChildren(child.get());
    }
}

void SceneManager::revursivelyResumeAllChildren(Node* node)
{
    node->resume();
    for (const auto& child : node->getChildren()) {
        revursivelyResumeAllChildren(child.get());
    }
}
