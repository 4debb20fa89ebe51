#pragma once

#include "battle/BattleUILayer.h"
#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"
#include "interface/GameWinLayer.h"
#include "platform/widgets/Button.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"
#include "services/SceneManager.h"
#include "services/Singleton.h"
#include "services/UserDate.h"
#include "tests/support/GameTest.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

/// A real battle of the first level, entered as the loading screen enters it, with fresh managers for each test.
/// Unless a test says otherwise, its one wave is a single imp that comes at once, so that a battle is won in seconds.
class BattleTest : public support::GameTest {
protected:
    static constexpr platform::Vec2 kField{400, 450}; ///< Open ground, clear of the HUD and the hero.
    static constexpr double kCooldownSlack = 0.1;

    /// A real display, which must outlive the test, can take the place of the recording one.
    explicit BattleTest(platform::Display* display = nullptr) : support::GameTest(display)
    {
        setImpArrival(0.5);
        progress().saveCurrentSelectMode(MODE_NORMAL);
        progress().saveCurrentSelectLevel(1);
        progress().saveNewMonster(MONSTER_IMP, false);
        for (int tutorial = TUTORIAL_LAND_SELECT; tutorial <= TUTORIAL_MODE_SELECT; ++tutorial) {
            progress().saveTutorial(tutorial, false);
        }
    }

    ~BattleTest() override { Singletons::destroyAll(); }

    /// Before the first battle.
    void setImpArrival(double seconds)
    {
        writeAsset("config/MonsterRefreshConfig_1.csv",
                   "wave,count,monsterId,spawnInterval,firstSpawnTime,pathMode,firstPathId,lastPathId,moveType,"
                   "strengthened\n1,1,10002,1.0," +
                       std::to_string(seconds) + ",1,0,0,2,0\n");
    }

    static PlayerDateCenter& progress() { return *PlayerDateCenter::getInstance(); }
    static UserDate& party() { return *UserDate::getInstance(); }

    /// Opens the skills that the second and third level of the normal mode unlock.
    static void unlockAllSkills()
    {
        progress().savePassLevelByMode(MODE_NORMAL, 2, true);
        progress().savePassLevelByMode(MODE_NORMAL, 3, true);
    }

    /// Starts the battle with these hints still to show, and lets its first frames pass.
    void enterBattle(std::initializer_list<int> pendingTutorials = {})
    {
        for (const int tutorial : pendingTutorials) {
            progress().saveTutorial(tutorial, true);
        }
        SceneManager::getInstance()->replaceScene(SCENE_BATTLE);
        step(2);
        hud = support::find<BattleUILayer>();
    }

    /// The HUD's button of the tag, shown or not.
    platform::Button* hudButton(int tag) const
    {
        for (platform::Button* button : support::findAll<platform::Button>(hud)) {
            if (button->getTag() == tag) {
                return button;
            }
        }
        throw std::runtime_error("no HUD button with tag " + std::to_string(tag));
    }

    platform::Button* skillButton(BattleUILayer::Skill skill) const { return hudButton(skill); }
    platform::Node* sweep(BattleUILayer::Skill skill) const { return findTagged(BattleUILayer::kSweepTag + skill); }

    /// The front-most dialog of the type over the battle, or null.
    template <class Dialog>
    Dialog* top() const
    {
        return support::find<Dialog>();
    }

    template <class Dialog>
    int opened() const
    {
        return static_cast<int>(support::findAll<Dialog>().size());
    }

    /// The battle's own clocks stand still while a dialog is open.
    bool battleRuns() const { return hud->isLive(); }

    /// Waits for the imp of the wave and answers it.
    Monster* waitForMonster()
    {
        EXPECT_TRUE(stepUntil([] { return MonsterContainer::getInstance()->getMonsterCount() > 0; }, 5));
        return MonsterContainer::getInstance()->getAllMonsterVec().front();
    }

    /// Strikes the whole field with the ultimate button, then waits for the win screen, which comes after the
    /// slow-motion finish.
    GameWinLayer* winBattle()
    {
        waitForMonster();
        const int charges = progress().getBishaSkillCount();
        progress().saveBishaSkillCount(charges + 1);
        tapUltimate();
        EXPECT_TRUE(stepUntil([this] { return top<GameWinLayer>() != nullptr; }, 15));
        progress().saveBishaSkillCount(charges);
        return top<GameWinLayer>();
    }

    void tapUltimate() { tap(support::findPicture("common/big_btn_bg.png", hud)); }

    /// Takes the party's hit points away, as a blow would; the revive dialog opens when the hero has fallen.
    void killHero() { party().reducePlayerHp(party().getPlayerHp()); }

    /// Leaves the party with this share of its hit points.
    void leaveHpShare(float share) { party().reducePlayerHp(party().getPlayerHp() - share * party().getPlayerMaxHp()); }

    platform::Node* findTagged(int tag) const
    {
        for (platform::Node* node : support::findAll<platform::Node>(hud)) {
            if (node->getTag() == tag) {
                return node;
            }
        }
        return nullptr;
    }

    BattleUILayer* hud = nullptr;
};
