#include "interface/LevelTutorial.h"
#include "interface/PointingHand.h"
#include "platform/widgets/ScrollView.h"
#include "screens/DailyBonus.h"
#include "screens/Dailyquest.h"
#include "screens/MenuScene.h"
#include "screens/MinMapSelectLayer.h"
#include "screens/ShopLayer.h"
#include "screens/SkillUpLayer.h"
#include "screens/StoryLayer.h"
#include "screens/TaiTaiUpLayer.h"
#include "screens/TiliAddLayer.h"
#include "services/Ids.h"
#include "services/SceneManager.h"
#include "tests/screens/ScreensTest.h"

using namespace platform;
using support::findPicture;
using support::findText;

namespace {

/// A new player's first week, from the launch of the game to the world map each day, by taps alone.
class FirstWeekTest : public ScreensTest {
protected:
    /// Launches the game at the hour and goes through the story and the title to the world map.
    void launchOn(int year, int month, int day, int hour = 10)
    {
        clock().set(year, month, day, hour);
        launch();
        step();
        ASSERT_TRUE(top<StoryLayer>());
        tap(Vec2{700, 400});
        ASSERT_TRUE(top<MenuScene>());
        tapPicture("newUI/btn_start_0.png");
        ASSERT_TRUE(top<MapSelectScene>());
        advance(kSlideSeconds);
    }

    /// The popup's button of the tag, under the popup.
    template <class Popup>
    void press(int tag)
    {
        tapTagged(tag, top<Popup>());
    }

    void claimQuest(int type)
    {
        const Vec2 middle = support::centerOf(*support::find<ScrollView>(top<Dailyquest>()));
        drag(middle, middle + Vec2{0, type > 3 ? 300.0f : -300.0f});
        advance(1);
        tapTagged(type, top<Dailyquest>());
    }

    /// Enters the selected level from the level select; the map hands over to the loading screen.
    void enterLevel(int landId)
    {
        tapTagged(landId, top<MapSelectScene>());
        ASSERT_TRUE(top<MinMapSelectLayer>());
        tapText("进入游戏");
        advance(1.5);
        ASSERT_FALSE(top<MapSelectScene>());
    }

    /// What a battle won with three stars leaves in the store, and the way back to the map.
    void winAndReturn(int level, int coinsPickedUp)
    {
        progress().savePassLevelByMode(MODE_NORMAL, level + 1, true);
        progress().saveStarCountByMode(MODE_NORMAL, level, 3);
        progress().saveStarByLand(1, progress().getStarByLand(1) + 3);
        progress().addStarCount(3);
        progress().addJinbiCount(coinsPickedUp);
        const int stamina = progress().getTiliCount();
        progress().saveTiliCount(stamina - 1);
        if (stamina - 1 > 3) {
            progress().saveSystemTime(static_cast<long>(MapSelectScene::getcurrTime()));
        }
        progress().addDaliyQuest(QUEST_CLEAR_LEVEL);
        SceneManager::getInstance()->replaceScene(SCENE_MAP_SELECT);
        advance(kSlideSeconds);
    }

    int coins() { return progress().getJinbiCount(); }
    int stars() { return progress().getStarCount(); }
};

TEST_F(FirstWeekTest, ANewPlayersFirstWeekAcrossNewYear)
{
    // Monday 29 December: the first launch ever.
    launchOn(2025, 12, 29);
    ASSERT_TRUE(top<DailyBonus>());
    EXPECT_TRUE(support::find<LevelTutorial>(top<MapSelectScene>()));
    EXPECT_TRUE(findText("5/5")) << "a first start fills stamina";
    EXPECT_FALSE(findPicture("btn_taitan_0.png"));
    press<DailyBonus>(1);
    EXPECT_EQ(coins(), 500);
    closeTop();
    ASSERT_FALSE(top<DailyBonus>());

    enterLevel(1);
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_LAND_SELECT));
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_ENTER_BATTLE));
    EXPECT_EQ(progress().getCurrentSelectLevel(), 1);
    winAndReturn(1, 100);
    enterLevel(1);
    winAndReturn(2, 100);
    EXPECT_EQ(coins(), 700);
    EXPECT_EQ(stars(), 6);
    EXPECT_TRUE(findText("3/5"));
    ASSERT_TRUE(findPicture("btn_taitan_0.png")) << "the titan and skill buttons come after the first land";
    EXPECT_EQ(support::findPictures("tutorial/shou.json").size(), 2u);

    tapNamed("playerBtn");
    ASSERT_TRUE(top<TaiTaiUpLayer>());
    EXPECT_TRUE(support::find<PointingHand>(top<TaiTaiUpLayer>()));
    for (int levelUp = 0; levelUp < 3; ++levelUp) {
        tapNamed("upButton");
    }
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_GIANT), 4);
    EXPECT_EQ(coins(), 700 - 12 - 14 - 18);
    closeTop();

    tapNamed("skillBtn");
    press<SkillUpLayer>(SKILL_ENERGY_MAX);
    tapPicture("worldmap/text_shengji.png");
    EXPECT_EQ(progress().getSkillPurchaseById(SKILL_ENERGY_MAX), 1);
    EXPECT_EQ(stars(), 6 - 1);
    closeTop();

    tapNamed("renwu");
    claimQuest(QUEST_UPGRADE_ROLE);
    EXPECT_EQ(stars(), 6 - 1 + 2);
    closeTop();
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_TITAN_BUTTON));
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_TITAN_UPGRADE));
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_SKILL_BUTTON));
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_SKILL_PURCHASE));
    EXPECT_EQ(support::findPictures("tutorial/shou.json").size(), 0u);

    quit();

    // The same evening: a restart. Today's gift is taken; the quests that are done wait to be claimed.
    launchOn(2025, 12, 29, 20);
    EXPECT_FALSE(top<DailyBonus>());
    ASSERT_TRUE(top<Dailyquest>()) << "the upgrade and the two wins are still to be claimed";
    claimQuest(QUEST_LEARN_SKILL);
    EXPECT_EQ(progress().getTiliCount(), 5 + 1) << "grown back over the afternoon, then the reward";
    closeTop();
    quit();

    // Tuesday 30 December: the second day of the run; yesterday's quests are gone.
    launchOn(2025, 12, 30);
    ASSERT_TRUE(top<DailyBonus>());
    EXPECT_EQ(progress().getDaliyQuest(QUEST_UPGRADE_ROLE), 0);
    press<DailyBonus>(2);
    closeTop();
    tapNamed("shopBtn");
    press<ShopLayer>(1);
    closeTop();
    tapNamed("renwu");
    claimQuest(QUEST_SHOP_PURCHASE);
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_GIANT), 5);
    closeTop();
    tapNamed("playerBtn");
    press<TaiTaiUpLayer>(ROLE_FROST);
    tapNamed("buyButton");
    EXPECT_TRUE(progress().getPlayerRolePurchaseById(ROLE_FROST));
    closeTop();
    quit();

    // Wednesday 31 December and Thursday 1 January: the run goes on into the new year.
    launchOn(2025, 12, 31);
    press<DailyBonus>(3);
    quit();
    launchOn(2026, 1, 1);
    ASSERT_TRUE(top<DailyBonus>());
    press<DailyBonus>(4);
    closeTop();
    tapNamed("shopBtn");
    press<ShopLayer>(2);
    closeTop();
    quit();

    // Friday 2 January: the last day of the run, and New Year's quests start again.
    launchOn(2026, 1, 2);
    EXPECT_EQ(progress().getDaliyQuest(QUEST_SHOP_PURCHASE), 0);
    press<DailyBonus>(5);
    closeTop();
    quit();

    // Sunday 4 January, after a day away: a new run, and unlimited stamina.
    launchOn(2026, 1, 4);
    ASSERT_TRUE(top<DailyBonus>());
    press<DailyBonus>(1);
    closeTop();
    openStaminaShop();
    press<TiliAddLayer>(2);
    closeTop();
    EXPECT_TRUE(findText("无限"));
    quit();

    EXPECT_EQ(coins(), 500 + 200 - (12 + 14 + 18) + 10000 - 1000 + 2500 + 5000 + 500);
    EXPECT_EQ(stars(), 6 - 1 + 2 + 2 + 4 + 10 + 5);
    EXPECT_EQ(progress().getTiliCount(), 6);
    EXPECT_TRUE(progress().getTiliWuxianState());
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_GIANT), 5);
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_FROST), 1);
    EXPECT_EQ(progress().getSkillPurchaseById(SKILL_ENERGY_MAX), 1);
    EXPECT_EQ(progress().getDilyBonus(), 1);
    EXPECT_EQ(progress().getLastDengluDay(), 3);
    EXPECT_TRUE(progress().getDayliyLingquState());
    EXPECT_EQ(progress().getStarByLand(1), 6);
    for (const int tutorial : {TUTORIAL_LAND_SELECT, TUTORIAL_ENTER_BATTLE, TUTORIAL_TITAN_BUTTON,
                               TUTORIAL_TITAN_UPGRADE, TUTORIAL_SKILL_BUTTON, TUTORIAL_SKILL_PURCHASE}) {
        EXPECT_FALSE(progress().getTutorial(tutorial)) << tutorial;
    }
}

} // namespace
