#include "battle/BattleUILayer.h"
#include "interface/BattleTutoral.h"
#include "interface/GameWinLayer.h"
#include "interface/LevelTutorial.h"
#include "screens/DailyBonus.h"
#include "screens/Dailyquest.h"
#include "screens/MinMapSelectLayer.h"
#include "screens/ShopLayer.h"
#include "screens/SkillUpLayer.h"
#include "screens/TaiTaiUpLayer.h"
#include "screens/TiliAddLayer.h"
#include "services/BattleOutcome.h"
#include "services/Ids.h"
#include "services/Notifications.h"
#include "services/PointingHand.h"
#include "tests/screens/ScreensTest.h"

using namespace platform;
using support::findPicture;
using support::findText;

namespace {

// The green titan's level-ups from level 1 and the frost titan's price in the fixed titan table, and the first level
// of the second upgrade in the game's own.
constexpr int kFirstLevelUps = 10 + 12 + 15;
constexpr int kFrostPrice = 1000;
constexpr int kEnergyMaxFirstLevel = 1;

/// A new player's first week, from the launch of the game to the world map each day, by taps alone.
class FirstWeekTest : public ScreensTest {
protected:
    FirstWeekTest() { useTitanTable(); }

    /// The popup's button of the tag, under the popup.
    template <class Popup>
    void press(int tag)
    {
        tapTagged(tag, top<Popup>());
    }

    /// Presses enter in the level select of the land, on the level that it selects by itself.
    void enterFrom(int landId)
    {
        tapTagged(landId, top<MapSelectScene>());
        ASSERT_TRUE(top<MinMapSelectLayer>());
        tapText("进入游戏");
        advance(1.5);
    }

    /// The loading screen leads into the battle; once its field is clear, the win screen leads back to the map.
    void winBattle()
    {
        ASSERT_TRUE(stepUntil([] { return top<BattleUILayer>() != nullptr; }, 20)) << "the battle opens";
        advance(0.1);
        if (top<BattleTutoral>()) {
            tapPicture("tutorial/btn_ok.png");
        }
        BattleOutcome::getInstance()->decide(Outcome::WON);
        notify(notice::kGameWon);
        ASSERT_TRUE(top<GameWinLayer>());
        tapPicture("jiesuan/back_btn.png");
        ASSERT_TRUE(top<MapSelectScene>());
        advance(kSlideSeconds);
    }

    void playLevelOf(int landId)
    {
        enterFrom(landId);
        winBattle();
    }

    int coins() { return progress().getJinbiCount(); }
    int stars() { return progress().getStarCount(); }
    int stamina() { return progress().getTiliCount(); }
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

    enterFrom(1);
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_LAND_SELECT));
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_ENTER_BATTLE));
    ASSERT_TRUE(stepUntil([] { return top<BattleTutoral>() != nullptr; }, 20)) << "the first battle explains itself";
    winBattle();
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_BATTLE_CONTROLS));
    EXPECT_EQ(stamina(), 4);
    EXPECT_TRUE(findText("4/5"));
    EXPECT_TRUE(findText("10:00")) << "the countdown starts from the win";
    ASSERT_TRUE(findPicture("btn_taitan_0.png")) << "the titan button comes with the second level";
    EXPECT_FALSE(findPicture("btn_skill_0.png"));

    playLevelOf(1);
    EXPECT_EQ(progress().getCurrentSelectLevel(), 2) << "the level select offers the newest level";
    EXPECT_EQ(stars(), 3 + 3);
    EXPECT_EQ(stamina(), 3);
    ASSERT_TRUE(findPicture("btn_skill_0.png"));
    EXPECT_EQ(support::findPictures("tutorial/shou.json").size(), 2u);

    tapNamed("playerBtn");
    EXPECT_TRUE(support::find<PointingHand>(top<TaiTaiUpLayer>()));
    for (int levelUp = 0; levelUp < 3; ++levelUp) {
        tapNamed("upButton");
    }
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_GIANT), 4);
    EXPECT_EQ(coins(), 500 - kFirstLevelUps);
    closeTop();

    tapNamed("skillBtn");
    EXPECT_TRUE(support::find<PointingHand>(top<SkillUpLayer>()));
    press<SkillUpLayer>(SKILL_ENERGY_MAX);
    tapPicture("worldmap/text_shengji.png");
    EXPECT_EQ(progress().getSkillPurchaseById(SKILL_ENERGY_MAX), 1);
    EXPECT_EQ(stars(), 6 - kEnergyMaxFirstLevel);
    closeTop();

    tapNamed("renwu");
    claimQuest(QUEST_UPGRADE_ROLE);
    EXPECT_EQ(stars(), 6 - kEnergyMaxFirstLevel + 2);
    closeTop();
    for (const int tutorial :
         {TUTORIAL_TITAN_BUTTON, TUTORIAL_TITAN_UPGRADE, TUTORIAL_SKILL_BUTTON, TUTORIAL_SKILL_PURCHASE}) {
        EXPECT_FALSE(progress().getTutorial(tutorial)) << tutorial;
    }
    EXPECT_EQ(support::findPictures("tutorial/shou.json").size(), 0u);
    quit();

    // The same evening: a restart. Stamina has grown back; today's gift is taken; the upgrade's quest waits.
    launchOn(2025, 12, 29, 20);
    EXPECT_EQ(stamina(), 5);
    EXPECT_FALSE(top<DailyBonus>());
    ASSERT_TRUE(top<Dailyquest>()) << "the map offers the quest that is done";
    claimQuest(QUEST_LEARN_SKILL);
    closeTop();
    EXPECT_TRUE(findText("6/5")) << "the reward goes above the top";
    openStaminaShop();
    press<TiliAddLayer>(1);
    EXPECT_EQ(stamina(), 8) << "a star buys two points";
    closeTop();
    tapNamed("renwu");
    claimQuest(QUEST_BUY_STAMINA);
    closeTop();
    EXPECT_EQ(coins(), 500 - kFirstLevelUps + 1000);
    EXPECT_EQ(stars(), 6 - kEnergyMaxFirstLevel + 2 - 1);
    quit();

    // Tuesday 30 December: the second day of the run; yesterday's quests are gone.
    launchOn(2025, 12, 30);
    ASSERT_TRUE(top<DailyBonus>());
    EXPECT_EQ(progress().getDaliyQuest(QUEST_UPGRADE_ROLE), 0);
    EXPECT_FALSE(progress().getDaliyQuestAward(QUEST_UPGRADE_ROLE));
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
    for (int battle = 1; battle <= 3; ++battle) {
        playLevelOf(1);
    }
    EXPECT_EQ(progress().getCurrentSelectLevel(), 5);
    EXPECT_TRUE(progress().getPassLevelByMode(MODE_NORMAL, 6));
    EXPECT_EQ(stamina(), 5);
    quit();

    // Wednesday 31 December, closed with the gift popup still open, and Thursday 1 January: the run goes on
    // into the new year.
    launchOn(2025, 12, 31);
    press<DailyBonus>(3);
    quit();
    launchOn(2026, 1, 1);
    ASSERT_TRUE(top<DailyBonus>());
    EXPECT_EQ(progress().getDaliyQuest(QUEST_CLEAR_LEVEL), 0) << "a new year is a new day";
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

    // Sunday 4 January, after a day away: a new run, stamina spent to the last point, and then unlimited.
    launchOn(2026, 1, 4);
    ASSERT_TRUE(top<DailyBonus>());
    press<DailyBonus>(1);
    closeTop();
    EXPECT_EQ(stamina(), 5);
    for (int battle = 1; battle <= 5; ++battle) {
        playLevelOf(1);
    }
    EXPECT_EQ(stamina(), 0);
    EXPECT_TRUE(findText("0/5"));
    ASSERT_TRUE(top<Dailyquest>()) << "five wins have finished a quest";
    closeTop();

    enterFrom(1);
    ASSERT_TRUE(top<TiliAddLayer>()) << "no stamina, no battle";
    press<TiliAddLayer>(2);
    closeTop();
    EXPECT_TRUE(findText("无限", top<MapSelectScene>()));
    tapText("进入游戏");
    advance(1.5);
    winBattle();
    EXPECT_EQ(stamina(), 0) << "unlimited stamina spends nothing";
    ASSERT_TRUE(top<Dailyquest>());
    claimQuest(QUEST_CLEAR_LEVEL);
    closeTop();
    quit();

    EXPECT_EQ(coins(), 500 - kFirstLevelUps + 1000 + 10000 - kFrostPrice + 2500 + 5000 + 500);
    EXPECT_EQ(stars(), 6 - kEnergyMaxFirstLevel + 2 - 1 + 2 + 3 * 3 + 4 + 10 + 5);
    EXPECT_EQ(stamina(), 3);
    EXPECT_TRUE(progress().getTiliWuxianState());
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_GIANT), 5);
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_FROST), 1);
    EXPECT_EQ(progress().getSkillPurchaseById(SKILL_ENERGY_MAX), 1);
    EXPECT_EQ(progress().getStarByLand(1), 15);
    EXPECT_EQ(progress().getDilyBonus(), 1);
    EXPECT_EQ(progress().getLastDengluDay(), 3);
    EXPECT_TRUE(progress().getDayliyLingquState());
    EXPECT_TRUE(progress().getDaliyQuestAward(QUEST_CLEAR_LEVEL));
    for (int tutorial = TUTORIAL_LAND_SELECT; tutorial <= TUTORIAL_BATTLE_CONTROLS; ++tutorial) {
        EXPECT_FALSE(progress().getTutorial(tutorial)) << tutorial;
    }
}

} // namespace
