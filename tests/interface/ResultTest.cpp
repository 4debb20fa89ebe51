/*
 * Plays battles to their end and checks what follows: the stars, coins, stamina and level records
 * that a win or a loss leaves, and which dialogs may open on the way. A test stores progress,
 * enters a battle, forces the outcome by draining the hero's or the monster's hit points, then
 * steps time until the result screen is on top. Saved progress outlives a battle within one test,
 * so later rounds of a loop start from what earlier rounds stored unless they reset it.
 */
#include "interface/BuySkillLayer.h"
#include "interface/GameLosterLayer.h"
#include "interface/GameWinLayer.h"
#include "interface/NewMonsterTip.h"
#include "interface/PauseLayer.h"
#include "interface/RecoverLayer.h"
#include "interface/Tips.h"
#include "platform/core/Format.h"
#include "screens/MapSelectScene.h"
#include "tests/interface/BattleTest.h"
#include "tests/support/Notices.h"

#include <functional>
#include <utility>
#include <vector>

using namespace platform;
using support::findPictures;
using support::findText;

namespace {

class ResultTest : public BattleTest {
protected:
    // Counts earned stars by their picture. An empty place is drawn from win_star_bg.png, so a
    // loss that shows three places still gives 0.
    int shownStars(Node* screen) const { return static_cast<int>(findPictures("jiesuan/win_star.png", screen).size()); }

    /// The revive dialog's countdown reads this figure.
    bool countdownReads(const std::string& figure) const { return findText(figure, top<RecoverLayer>()) != nullptr; }

    // Counts notices by name and keeps the values they carried. Both come back as live references,
    // so a test can take one before an event and read it afterwards.
    support::Notices notices;
};

// Four wins in a row on one level share one saved progress, so the order of the rows matters: each
// is judged against the best result left by those before it.
TEST_F(ResultTest, EachWinRecordsOnlyWhatBettersTheLevelAndTheFirstAloneDoublesTheCoins)
{
    struct Win {
        float hpShare;
        int stars;
        const char* hpText;
        int best; ///< Also the land's and the player's total, which start from nothing.
        bool firstClear;
    };
    // The shares sit on the star limits: 49% gives one star, exactly 50% gives two, exactly 75%
    // gives three. The repeated 50% row proves that equalling the record adds nothing to the
    // totals; summing every win would give 1 + 2 + 2 = 5 stars there instead of 2.
    const Win wins[] = {
        {0.49f, 1, "剩余血量：  49.00%", 1, true},
        {0.5f, 2, "剩余血量：  50.00%", 2, false},
        {0.5f, 2, "剩余血量：  50.00%", 2, false},
        {0.75f, 3, "剩余血量：  75.00%", 3, false},
    };
    // Five is the full mark. The first win takes it to 4 and moves the clock on from 1000; the
    // next wins take it to 3, 2 and 1 and must leave the clock as it was. One is still left after
    // the last win, so each restart is allowed.
    progress().saveTiliCount(5);
    progress().saveSystemTime(1000);
    enterBattle();
    for (int i = 0; i < 4; ++i) {
        const Win& win = wins[i];
        SCOPED_TRACE(i);
        leaveHpShare(win.hpShare);
        party().setCoin(20);
        const int coinsBefore = progress().getJinbiCount();
        const long clockBefore = progress().getSystemTime();

        GameWinLayer* screen = winBattle();
        ASSERT_TRUE(screen);
        // The coins are read again after the win rather than taken as the 20 set above, so any
        // gained in between are counted. With 20 left unchanged, the first clear earns 40 and a
        // later win 20.
        const int earned = party().getCoin() * (win.firstClear ? 2 : 1);
        EXPECT_TRUE(battleRuns()) << "the win screen pauses nothing";
        EXPECT_EQ(shownStars(screen), win.stars);
        EXPECT_TRUE(findText(win.hpText, screen));
        EXPECT_TRUE(findText("+" + std::to_string(earned), screen));
        EXPECT_EQ(findPictures("common/first_pass.png", screen).size(), win.firstClear ? 1u : 0u);
        EXPECT_EQ(progress().getJinbiCount(), coinsBefore + earned);
        EXPECT_EQ(progress().getStarCountByMode(MODE_NORMAL, 1), win.best);
        EXPECT_EQ(progress().getStarByLand(1), win.best);
        EXPECT_EQ(progress().getStarCount(), win.best);
        EXPECT_EQ(progress().getTiliCount(), 4 - i);
        EXPECT_EQ(progress().getSystemTime() != clockBefore, i == 0) << "only leaving the full mark starts the clock";
        EXPECT_EQ(progress().getDaliyQuest(QUEST_CLEAR_LEVEL), i + 1);

        tapPicture("jiesuan/restar_btn.png");
        ASSERT_FALSE(top<GameWinLayer>());
        // The restart opened another battle, so the HUD pointer has to be looked up again before
        // the next round uses it.
        hud = support::find<BattleUILayer>();
    }
    EXPECT_TRUE(progress().getPassLevelByMode(MODE_NORMAL, 2));
    EXPECT_TRUE(progress().getPassLevelByMode(MODE_DIFFICULT, 1)) << "the first level opens the next mode";
    EXPECT_FALSE(progress().getPassLevelByMode(MODE_HELL, 1));
}

// A single point of stamina pays for the win itself, which leaves 0 and nothing for a restart. The
// refused tap must keep the win screen open, because the way back to the map is then tested from
// the same screen.
TEST_F(ResultTest, WithNoStaminaLeftTheWinScreenOnlyLeavesForTheMap)
{
    progress().saveTiliCount(1);
    enterBattle();
    ASSERT_TRUE(winBattle());
    EXPECT_EQ(progress().getTiliCount(), 0);

    tapPicture("jiesuan/restar_btn.png");
    ASSERT_TRUE(top<GameWinLayer>());
    EXPECT_TRUE(findText("体力不足", top<Tips>()));
    tapPicture("jiesuan/back_btn.png");
    EXPECT_TRUE(top<MapSelectScene>());
    EXPECT_EQ(stage().timeScale(), 1);
}

TEST_F(ResultTest, WithUnlimitedStaminaAWinSpendsNoneAndAnEmptyStoreStaysAtNothing)
{
    // Both rounds start with 0 stamina. With the unlimited state on, the restart closes the win
    // screen; with it off, the win must not push the count to -1, and the restart is refused.
    for (const bool unlimited : {true, false}) {
        SCOPED_TRACE(unlimited);
        progress().saveTiliWuxianState(unlimited);
        progress().saveTiliCount(0);
        enterBattle();
        ASSERT_TRUE(winBattle());
        EXPECT_EQ(progress().getTiliCount(), 0);
        tapPicture("jiesuan/restar_btn.png");
        EXPECT_EQ(top<GameWinLayer>() == nullptr, unlimited);
    }
}

// Aims at the gap between the end of the slow motion and the opening of the win screen, when the
// outcome is settled but the battle is still on top.
TEST_F(ResultTest, AMissileThatLandsAsTheWinComesHurtsNoOneAndOpensNoOtherDialog)
{
    enterBattle();
    waitForMonster();
    party().setCoin(30);
    tapUltimate();
    ASSERT_TRUE(stepUntil([] { return stage().timeScale() < 1; }, 5)) << "the slow-motion finish";
    ASSERT_TRUE(stepUntil([] { return stage().timeScale() == 1; }, 30));
    // The win screen opens between 3.9 and 4.9 s after normal speed returns: it must be absent
    // after this wait and present within the next second. A change to that delay has to be
    // followed here, or the blow below misses the gap.
    advance(3.9);
    ASSERT_FALSE(top<GameWinLayer>());
    const float hp = party().getPlayerHp();
    // The damage is 50 more than the hero has left, so it would kill him if it still counted.
    party().reducePlayerHp(hp + 50); // a last missile lands
    EXPECT_EQ(party().getPlayerHp(), hp) << "the battle is won";
    const int coinsBefore = progress().getJinbiCount();

    ASSERT_TRUE(stepUntil([this] { return top<GameWinLayer>() != nullptr; }, 1));
    EXPECT_TRUE(findText(format("剩余血量：  %.2f%%", hp / party().getPlayerMaxHp() * 100), top<GameWinLayer>()));
    const int banked = progress().getJinbiCount() - coinsBefore;
    // Doubled because this is the level's first clear: 30 coins would bank 60.
    EXPECT_EQ(banked, 2 * party().getCoin());

    stage().notifications().post(notice::kNewMonster, "10004");
    // Ten seconds leave time for a late dialog or a second payment to appear; the checks below
    // then find neither.
    advance(10);
    EXPECT_EQ(opened<RecoverLayer>(), 0) << "the hero's fall ends in nothing";
    EXPECT_EQ(opened<GameLosterLayer>(), 0);
    EXPECT_EQ(opened<NewMonsterTip>(), 0);
    EXPECT_EQ(progress().getJinbiCount() - coinsBefore, banked);
    tapPicture("common/pause_btn_0.png");
    EXPECT_EQ(opened<PauseLayer>(), 0) << "the win screen takes the tap";
}

// A revive costs five stars and the player has four, so every tap on the button is refused. The
// refusals must neither take stars nor hold up the countdown.
TEST_F(ResultTest, UnpaidTheReviveCountsDownFromFiveAndTheLossBanksTheCoinsOnce)
{
    progress().saveStarCount(4);
    progress().saveTiliCount(0);
    enterBattle();
    waitForMonster();
    party().setCoin(37);
    const int coinsBefore = progress().getJinbiCount();
    killHero();
    ASSERT_TRUE(stepUntil([this] { return top<RecoverLayer>() != nullptr; }, 5));
    EXPECT_FALSE(battleRuns());
    EXPECT_TRUE(countdownReads("5"));

    // One figure lasts 0.8 s: 4 shows at 0.8 s, 3 at 1.6 s and 0 at 4.0 s. The zero stays for its
    // own 0.8 s, which is why the loss comes at 4.8 s and not at 4.0 s.
    for (const char* figure : {"4", "3", "2", "1", "0"}) {
        advance(0.8);
        EXPECT_TRUE(countdownReads(figure)) << figure;
        tapPicture("common/btn_hufuo_0.png");
        EXPECT_TRUE(findText("星星不足！", top<Tips>()));
    }
    EXPECT_EQ(progress().getStarCount(), 4);
    ASSERT_FALSE(top<GameLosterLayer>());
    // Taken by reference before the last tick and compared after it. A copy made here would stay
    // as it was and miss the outcome.
    const std::vector<std::string>& decided = notices.heard(notice::kOutcomeDecided);
    advance(0.8);
    EXPECT_EQ(decided, std::vector<std::string>{"lost"});
    GameLosterLayer* loss = top<GameLosterLayer>();
    ASSERT_TRUE(loss) << "4.8 s after the dialog opened";
    EXPECT_FALSE(top<RecoverLayer>());
    EXPECT_FALSE(battleRuns());
    EXPECT_TRUE(findText("+37", loss));
    EXPECT_TRUE(findText("剩余血量：  0%", loss));
    EXPECT_EQ(findPictures("jiesuan/win_star_bg.png", loss).size(), 3u);
    EXPECT_EQ(shownStars(loss), 0);
    // A loss pays the coins once and undoubled, 37 and not 74. The check is repeated after ten
    // more seconds to catch a second payment.
    EXPECT_EQ(progress().getJinbiCount(), coinsBefore + 37);
    advance(10);
    EXPECT_EQ(progress().getJinbiCount(), coinsBefore + 37);
    EXPECT_EQ(progress().getStarCountByMode(MODE_NORMAL, 1), 0);

    // Unlike the win screen, the loss screen restarts with 0 stamina, and the count stays at 0.
    tapPicture("jiesuan/restar_btn.png");
    EXPECT_FALSE(top<GameLosterLayer>()) << "a new battle, with no stamina to spare";
    EXPECT_TRUE(support::find<BattleUILayer>());
    EXPECT_EQ(progress().getTiliCount(), 0);
}

TEST_F(ResultTest, EachReviveCostsFiveStarsAndResumesTheBattleWithTheHeroWhole)
{
    progress().saveStarCount(10);
    enterBattle();
    waitForMonster();
    // The figures are the stars left after each revive: 10 - 5 = 5, then 5 - 5 = 0.
    for (const int starsLeft : {5, 0}) {
        killHero();
        ASSERT_TRUE(stepUntil([this] { return top<RecoverLayer>() != nullptr; }, 5));
        advance(0.8);
        EXPECT_TRUE(countdownReads("4"));
        tapPicture("common/btn_hufuo_0.png");
        EXPECT_FALSE(top<RecoverLayer>());
        EXPECT_TRUE(battleRuns());
        EXPECT_EQ(party().getPlayerHp(), party().getPlayerMaxHp());
        EXPECT_EQ(progress().getStarCount(), starsLeft);
        // The wait is also longer than the 4.0 s left on the countdown when the revive was bought,
        // so a timer that kept running would have opened the loss screen by now.
        advance(8); // past the shield that a revive raises
        EXPECT_FALSE(top<GameLosterLayer>());
    }
    killHero();
    ASSERT_TRUE(stepUntil([this] { return top<RecoverLayer>() != nullptr; }, 5));
    EXPECT_TRUE(countdownReads("5")) << "every death opens a fresh dialog";
}

// The hero is struck down first and the field is cleared after it, yet the battle counts as won.
// It gives the lowest result, one star at 0.00%, and the revive and loss screens stay away even
// ten seconds later.
TEST_F(ResultTest, AHeroWhoFallsAsTheFieldIsClearedLiesUnderTheWinScreenAndIsOfferedNoRevive)
{
    // Cleared at once, or as his fall ends during the slow motion.
    for (const double fallenSeconds : {0.0, 0.8}) {
        SCOPED_TRACE(fallenSeconds);
        enterBattle();
        Monster* imp = waitForMonster();
        // The damage exceeds his hit points by 50, while the win screen still has to read 0.00%
        // and no negative share.
        party().reducePlayerHp(party().getPlayerHp() + 50); // a blow beyond his last hit points
        advance(fallenSeconds);
        imp->setCurrentHp(0);
        ASSERT_TRUE(stepUntil([] { return stage().timeScale() < 1; }, 2)) << "the slow-motion finish";

        ASSERT_TRUE(stepUntil([this] { return top<GameWinLayer>() != nullptr; }, 15));
        EXPECT_EQ(stage().timeScale(), 1);
        EXPECT_EQ(shownStars(top<GameWinLayer>()), 1);
        EXPECT_TRUE(findText("剩余血量：  0.00%", top<GameWinLayer>()));
        advance(10);
        EXPECT_EQ(opened<RecoverLayer>(), 0);
        EXPECT_EQ(opened<GameLosterLayer>(), 0);
    }
}

// Works in two passes. The first battle measures how many frames pass from the fatal blow to the
// notice that the hero has died; the others empty the monster's hit points a set number of frames
// before that moment. This relies on the fall taking the same number of frames in each battle.
TEST_F(ResultTest, AFieldClearedInTheLastFramesOfTheHerosFallIsAWonBattle)
{
    progress().saveStarCount(0);
    int fallSteps = 0;
    {
        enterBattle();
        waitForMonster();
        const int& falls = notices.count(notice::kHeroDied);
        killHero();
        // The limit of ten seconds' worth of frames makes a fall that does not end fail the check
        // below instead of looping forever.
        while (falls == 0 && fallSteps < 10 * kStepsPerSecond) {
            step();
            ++fallSteps;
        }
        ASSERT_EQ(falls, 1) << "the hero's fall ends";
    }
    // The last monster's hit points run out this many frames before the fall ends; it leaves on its next frame.
    for (const int framesBefore : {1, 2, 3}) {
        SCOPED_TRACE(framesBefore);
        enterBattle();
        Monster* imp = waitForMonster();
        killHero();
        // With a fall of 60 frames, say, and 2 in framesBefore, this runs 58 frames, so the
        // monster is emptied with two frames of the fall to go.
        step(fallSteps - framesBefore);
        imp->setCurrentHp(0);
        // Waits for either dialog, so that a wrongly offered revive is reported as such and not as
        // a timeout.
        ASSERT_TRUE(stepUntil([this] { return top<GameWinLayer>() || top<RecoverLayer>(); }, 20));
        EXPECT_FALSE(top<RecoverLayer>()) << "a revive was offered over a clear field";
        ASSERT_TRUE(top<GameWinLayer>());
        EXPECT_EQ(progress().getStarCountByMode(MODE_NORMAL, 1), 1);
        EXPECT_TRUE(progress().getPassLevelByMode(MODE_NORMAL, 2));
        advance(10);
        EXPECT_EQ(opened<GameLosterLayer>(), 0);
    }
}

TEST_F(ResultTest, OnceTheWinIsDecidedNoDialogOpensAndTheBattleEndsWonWhateverIsTapped)
{
    // Whatever opens a dialog over the battle, tried during the win's slow motion.
    const std::vector<std::pair<const char*, std::function<void()>>> attempts{
        {"the pause sign", [this] { tapPicture("common/pause_btn_0.png"); }},
        {"a new kind's card", [] { stage().notifications().post(notice::kNewMonster, "10004"); }},
        {"the ultimate without charges", [this] { tapUltimate(); }},
    };
    for (const auto& [what, attempt] : attempts) {
        SCOPED_TRACE(what);
        // With no charges, a tap on the ultimate would normally open the purchase dialog, which is
        // what the third attempt needs. The star and level records are cleared as well, so that
        // each round has to store its own win.
        progress().saveBishaSkillCount(0);
        progress().saveStarCountByMode(MODE_NORMAL, 1, 0);
        progress().savePassLevelByMode(MODE_NORMAL, 2, false);
        enterBattle();
        waitForMonster()->setCurrentHp(0);
        ASSERT_TRUE(stepUntil([] { return stage().timeScale() < 1; }, 2)) << "the slow-motion finish";
        advance(0.5);
        attempt();
        EXPECT_EQ(opened<PauseLayer>(), 0);
        EXPECT_EQ(opened<NewMonsterTip>(), 0);
        EXPECT_EQ(opened<BuySkillLayer>(), 0);
        EXPECT_TRUE(battleRuns());
        ASSERT_TRUE(stepUntil([this] { return top<GameWinLayer>() != nullptr; }, 15));
        // The hero is not hurt in this test, so he wins with full hit points and gets three stars.
        EXPECT_EQ(progress().getStarCountByMode(MODE_NORMAL, 1), 3);
        EXPECT_TRUE(progress().getPassLevelByMode(MODE_NORMAL, 2));
    }
}

TEST_F(ResultTest, LeavingALostBattleGoesBackToTheMap)
{
    enterBattle();
    killHero();
    // Fifteen seconds cover the hero's fall and the 4.8 s countdown of the revive dialog, which is
    // left to run out.
    ASSERT_TRUE(stepUntil([this] { return top<GameLosterLayer>() != nullptr; }, 15));
    tapPicture("jiesuan/back_btn.png");
    EXPECT_TRUE(top<MapSelectScene>());
}

} // namespace
