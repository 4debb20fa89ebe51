#include "battle/BattleUILayer.h"
#include "interface/BattleTutoral.h"
#include "interface/GameLosterLayer.h"
#include "interface/GameWinLayer.h"
#include "screens/DailyBonus.h"
#include "screens/MinMapSelectLayer.h"
#include "screens/ShopLayer.h"
#include "services/BattleOutcome.h"
#include "services/Ids.h"
#include "services/Notifications.h"
#include "tests/screens/ScreensTest.h"

using namespace platform;

namespace {

constexpr double kSecondsPerHour = 3600;

/// The daily gift and quests as the calendar, the player and the clock's owner move them.
class CalendarTest : public ScreensTest {
protected:
    CalendarTest()
    {
        useTitanTable();
        for (int tutorial = 1; tutorial <= 17; ++tutorial) {
            progress().saveTutorial(tutorial, false);
        }
    }

    int coins() { return progress().getJinbiCount(); }
    int stars() { return progress().getStarCount(); }

    /// The gift popup is open with the day of the run to claim.
    void expectOffered(int day, const char* when)
    {
        ASSERT_TRUE(top<DailyBonus>()) << when;
        const auto glows = support::findPictures("light_effect.png", top<DailyBonus>());
        ASSERT_EQ(glows.size(), 1u) << when;
        for (Button* button : support::findShown<Button>(top<DailyBonus>())) {
            if (button->isEnabled() && dynamic_cast<Sprite*>(button->getParent())) {
                EXPECT_EQ(button->getTag(), day) << when;
            }
        }
    }

    void claimGift(int day)
    {
        tapTagged(day, top<DailyBonus>());
        closeTop();
    }

    /// A pack from the shop, which completes the shop quest.
    void buyPack()
    {
        tapNamed("shopBtn");
        tapTagged(1, top<ShopLayer>());
        closeTop();
    }

    void claimShopQuest()
    {
        tapNamed("renwu");
        claimQuest(QUEST_SHOP_PURCHASE);
        closeTop();
    }

    void expectQuestsAfresh(const char* when)
    {
        EXPECT_EQ(progress().getDaliyQuest(QUEST_SHOP_PURCHASE), 0) << when;
        EXPECT_FALSE(progress().getDaliyQuestAward(QUEST_SHOP_PURCHASE)) << when;
    }

    void expectQuestClaimed(const char* when)
    {
        EXPECT_EQ(progress().getDaliyQuest(QUEST_SHOP_PURCHASE), 1) << when;
        EXPECT_TRUE(progress().getDaliyQuestAward(QUEST_SHOP_PURCHASE)) << when;
    }

    /// From the map into the first level's battle.
    void enterBattle()
    {
        tapTagged(1, top<MapSelectScene>());
        tapText("进入游戏");
        advance(1.5);
        ASSERT_TRUE(stepUntil([] { return top<BattleUILayer>() != nullptr; }, 20)) << "the battle opens";
        advance(0.1);
        if (top<BattleTutoral>()) {
            tapPicture("tutorial/btn_ok.png");
        }
    }

    /// From the map into the first level's battle, which runs for the seconds and is won, and back to the map.
    void battleFor(double seconds)
    {
        enterBattle();
        clock().advance(seconds);
        BattleOutcome::getInstance()->decide(Outcome::WON);
        notify(notice::kGameWon);
        ASSERT_TRUE(top<GameWinLayer>());
        tapPicture("jiesuan/back_btn.png");
        ASSERT_TRUE(top<MapSelectScene>());
        advance(kSlideSeconds);
    }
};

TEST_F(CalendarTest, PlayingOnPastMidnightOffersTheNextDaysGiftOnce)
{
    // A battle that runs past midnight: the map it returns to has the new day.
    launchOn(2025, 6, 14, 23, 50);
    claimGift(1);
    buyPack();
    claimShopQuest();
    battleFor(15 * 60);
    expectOffered(2, "back from the battle after midnight");
    expectQuestsAfresh("back from the battle after midnight");
    EXPECT_EQ(progress().getDaliyQuest(QUEST_CLEAR_LEVEL), 1) << "the win after midnight counts for the new day";
    claimGift(2);
    quit();
    launchOn(2025, 6, 15, 12);
    EXPECT_FALSE(top<DailyBonus>()) << "the 15th's gift is taken";
    quit();

    // The game ends in a battle past midnight: the next start has the day.
    launchOn(2025, 6, 16, 23, 55);
    claimGift(3);
    buyPack();
    claimShopQuest();
    tapTagged(1, top<MapSelectScene>());
    tapText("进入游戏");
    advance(1.5);
    clock().advance(6 * 60);
    quit();
    launchOn(2025, 6, 17, 12);
    expectOffered(4, "the next start, at noon");
    expectQuestsAfresh("the next start, at noon");
    claimGift(4);
    quit();

    // The world map left open across midnight offers the new day's gift by itself.
    launchOn(2025, 6, 18, 23, 59);
    claimGift(5);
    buyPack();
    claimShopQuest();
    const int coinsBefore = coins();
    advance(2 * 60);
    expectOffered(1, "on the map open at midnight");
    expectQuestsAfresh("on the map open at midnight");
    claimGift(1);
    EXPECT_EQ(coins(), coinsBefore + 500);
    advance(kSecondsPerHour / 6);
    EXPECT_FALSE(top<DailyBonus>()) << "once a day";
}

TEST_F(CalendarTest, MidnightAsTheMapLeavesForABattleKeepsTheNewDaysGift)
{
    launchOn(2025, 6, 14, 23);
    claimGift(1);
    tapTagged(1, top<MapSelectScene>());
    tapText("进入游戏");
    // Midnight comes while the stamina point flies to the battle.
    clock().set(2025, 6, 14, 23, 59);
    clock().advance(59.9);
    advance(1.5);
    ASSERT_TRUE(stepUntil([] { return top<BattleUILayer>() != nullptr; }, 20)) << "the battle opens";
    advance(0.1);
    if (top<BattleTutoral>()) {
        tapPicture("tutorial/btn_ok.png");
    }
    BattleOutcome::getInstance()->decide(Outcome::WON);
    notify(notice::kGameWon);
    tapPicture("jiesuan/back_btn.png");
    advance(kSlideSeconds);
    expectOffered(2, "back from the battle");
}

TEST_F(CalendarTest, AClockSetBackPaysNothingAgainAndGoingForwardPaysOnlyNewDays)
{
    launchOn(2026, 1, 10);
    claimGift(1);
    quit();
    launchOn(2026, 1, 9);
    EXPECT_FALSE(top<DailyBonus>()) << "a day earlier";
    quit();
    launchOn(2026, 1, 10, 18);
    EXPECT_FALSE(top<DailyBonus>()) << "the day claimed, again";
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(stars(), 0);
    quit();

    // Just past midnight the clock goes back an hour while the game runs, and a start comes after midnight again.
    launchOn(2026, 1, 11, 0, 30);
    expectOffered(2, "the next day after the clock went back");
    claimGift(2);
    buyPack();
    claimShopQuest();
    const int coinsBefore = coins();
    clock().set(2026, 1, 10, 23, 30);
    advance(5);
    EXPECT_FALSE(top<DailyBonus>()) << "the hour set back";
    openMap();
    EXPECT_FALSE(top<DailyBonus>()) << "the map built in the hour set back";
    expectQuestClaimed("in the hour set back");
    quit();
    launchOn(2026, 1, 11, 0, 10);
    EXPECT_FALSE(top<DailyBonus>()) << "midnight again";
    expectQuestClaimed("midnight again");
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(stars(), 2);
    quit();

    launchOn(2026, 1, 12);
    expectOffered(3, "the day after");
}

TEST_F(CalendarTest, AGameClosedPastMidnightOnAnyScreenHasPlayedThatDay)
{
    for (const int year : {2025, 2026}) {
        const bool lost = year == 2026;
        const char* when = lost ? "closed on the loss screen" : "closed in the battle";
        launchOn(year, 6, 16, 23, 58);
        expectOffered(1, when);
        claimGift(1);
        enterBattle();
        clock().advance(3 * 60);
        if (lost) {
            notify(notice::kGameLost);
            ASSERT_TRUE(stepUntil([] { return top<GameLosterLayer>() != nullptr; }, 5)) << when;
        }
        quit();
        launchOn(year, 6, 18, 12);
        expectOffered(2, when);
        claimGift(2);
        quit();
    }
}

TEST_F(CalendarTest, ABattleLeftRunningThroughAWholeDayHasPlayedThatDay)
{
    launchOn(2026, 6, 16, 23, 58);
    claimGift(1);
    enterBattle();
    clock().advance(24 * 60 * 60 + 5 * 60);
    quit();
    launchOn(2026, 6, 19, 12);
    expectOffered(2, "the 17th passed in the battle");
}

TEST_F(CalendarTest, ACompletedRunStartsAgainAtTheNextOpeningButNotOnADaySetBack)
{
    progress().saveDailyBonus(4);
    progress().saveDengluDate(20260509);
    progress().saveDailyBonusDate(20260509);
    launchOn(2026, 5, 10);
    expectOffered(5, "the run's last day");
    claimGift(5);
    EXPECT_EQ(coins(), 5000);

    // The clock a day back: the run is over, and nothing is paid.
    clock().set(2026, 5, 9, 12);
    tapNamed("denglu");
    ASSERT_TRUE(top<DailyBonus>());
    EXPECT_TRUE(support::findPictures("light_effect.png", top<DailyBonus>()).empty()) << "on the day set back";
    closeTop();

    clock().set(2026, 5, 10, 18);
    tapNamed("denglu");
    expectOffered(1, "the same day, a new run");
    claimGift(1);
    EXPECT_EQ(coins(), 5500);
    EXPECT_EQ(progress().getDilyBonus(), 1);
    tapNamed("denglu");
    EXPECT_TRUE(support::findPictures("light_effect.png", top<DailyBonus>()).empty()) << "once";
}

TEST_F(CalendarTest, ADayStoredAheadOfTheClockCostsAtMostADay)
{
    // A start on a clock a month ahead pays that day, as a missed one; the clock put right pays again a day later.
    launchOn(2025, 6, 14);
    claimGift(1);
    quit();
    launchOn(2025, 7, 14);
    expectOffered(1, "the clock a month ahead");
    claimGift(1);
    buyPack();
    claimShopQuest();
    quit();
    launchOn(2025, 6, 15);
    EXPECT_FALSE(top<DailyBonus>()) << "the clock put right";
    expectQuestClaimed("the clock put right");
    quit();
    launchOn(2025, 6, 16);
    expectOffered(2, "the day after the clock was put right");
    expectQuestsAfresh("the day after the clock was put right");
    claimGift(2);
    quit();
    launchOn(2025, 7, 14);
    expectOffered(1, "the day the clock once showed, with days missed since");
    claimGift(1);
    quit();

    // A day far ahead, as an edited store holds it.
    store().setInt("DengluDate", 20991231);
    launchOn(2025, 7, 15);
    EXPECT_FALSE(top<DailyBonus>()) << "a day stored in 2099";
    quit();
    launchOn(2025, 7, 16);
    expectOffered(2, "the day after");
}

TEST_F(CalendarTest, AYearLaterOnTheSameDateIsANewDay)
{
    launchOn(2025, 3, 10);
    claimGift(1);
    buyPack();
    claimShopQuest();
    quit();
    launchOn(2026, 3, 10);
    expectOffered(1, "a year later");
    expectQuestsAfresh("a year later");
}

struct OldStore {
    const char* what;
    int launchDay; ///< The day of the year of the last start, and of its end.
    int endDay;
    int claimed;
    int month; ///< The date of the first start with the full date, in 2025.
    int day;
    int offered; ///< 0 for none.
};

TEST_F(CalendarTest, AStoreWithOnlyDaysOfTheYearIsReadAsItsPlayerLeftIt)
{
    const OldStore cases[] = {
        {"claimed today", 99, 99, 2, 4, 10, 0},
        {"claimed yesterday", 98, 98, 2, 4, 10, 3},
        {"claimed on the eve of a missed day", 97, 97, 2, 4, 10, 1},
        {"claimed on New Year's Eve of a leap year", 365, 365, 2, 1, 1, 3},
        {"claimed before midnight, ended after it", 164, 165, 1, 6, 15, 2},
        {"claimed before midnight, ended after it, back a day later", 164, 165, 1, 6, 16, 2},
        {"claimed before midnight, ended after it, back two days later", 164, 165, 1, 6, 17, 1},
    };
    for (const OldStore& c : cases) {
        store().setInt("DengluDate", 0);
        progress().saveCurrentDengluDay(c.launchDay);
        progress().saveLastDengluDay(c.endDay);
        progress().saveDailyBonus(c.claimed);
        progress().saveDayliyLingquState(true);
        progress().saveDaliyQuest(QUEST_SHOP_PURCHASE, 1);
        progress().saveDaliyQuestAward(QUEST_SHOP_PURCHASE, true);
        launchOn(2025, c.month, c.day, 12);
        if (c.offered == 0) {
            EXPECT_FALSE(top<DailyBonus>()) << c.what;
            expectQuestClaimed(c.what);
        } else {
            expectOffered(c.offered, c.what);
            expectQuestsAfresh(c.what);
        }
        quit();
    }
}

} // namespace
