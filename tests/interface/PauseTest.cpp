/*
 * Opens the pause dialog over a running battle and follows each of its three buttons: continue,
 * restart and leave. A press takes effect in two stages, as the sign first swings out and only
 * then is the dialog gone or the scene replaced, so the tests look both during and after the
 * swing. The coins picked up in the battle are compared with the saved total, which grows only on
 * restarting or leaving.
 */
#include "interface/PauseLayer.h"
#include "screens/MapSelectScene.h"
#include "tests/interface/BattleTest.h"

using namespace platform;

namespace {

class PauseTest : public BattleTest {
protected:
    // Long enough for the sign to be gone, while half of it, 0.6, must still find the old battle
    // in place.
    static constexpr double kSwingOutSeconds = 1.2;

    /// Opens the pause dialog over a battle with its imp on the field and these coins picked up.
    void pauseWithCoins(int coins)
    {
        // The imp has to arrive before the pause, because the battle's clocks stand still under
        // the dialog.
        enterBattle();
        monster = waitForMonster();
        party().setCoin(coins);
        tapPicture("common/pause_btn_0.png");
        advance(1); // the sign swings up
        ASSERT_TRUE(top<PauseLayer>());
    }

    // Hides the inherited press() that takes a point and a finger, which is why pressTogether()
    // names BattleTest for it.
    void press(const char* picture) { tapPicture(picture); }

    /// Two fingers on two buttons, the second let go a moment after the first, while the sign has barely moved.
    void pressTogether(const char* first, const char* second)
    {
        // Both points are taken before the first touch, as the buttons move with the sign once it
        // swings.
        const Vec2 firstPoint = support::centerOf(*support::findPicture(first));
        const Vec2 secondPoint = support::centerOf(*support::findPicture(second));
        BattleTest::press(firstPoint, 0);
        BattleTest::press(secondPoint, 1);
        release(firstPoint, 0);
        release(secondPoint, 1);
    }

    // Belongs to the battle entered last; each pauseWithCoins() sets it anew.
    Monster* monster = nullptr;
};

TEST_F(PauseTest, TheBattleStandsStillUnderThePauseAndContinueResumesItAtOnce)
{
    pauseWithCoins(12);
    const int coinsBefore = progress().getJinbiCount();
    const Vec2 standing = monster->getPosition();
    EXPECT_FALSE(battleRuns());
    advance(2);
    EXPECT_EQ(monster->getPosition(), standing);
    tap(kField);
    tap(support::centerOf(*monster));
    EXPECT_EQ(monster->getCurrentHp(), monster->getMaxHp()) << "no tap reaches the field";

    press("common/btn_continue_0.png");
    // The battle resumes with the press itself, though the dialog is still there and goes on
    // taking the taps.
    EXPECT_TRUE(battleRuns());
    ASSERT_TRUE(top<PauseLayer>()) << "the sign swings out";
    tap(support::centerOf(*monster));
    EXPECT_EQ(monster->getCurrentHp(), monster->getMaxHp()) << "the dialog takes every tap while it swings";
    advance(kSwingOutSeconds);
    EXPECT_FALSE(top<PauseLayer>());
    EXPECT_NE(monster->getPosition(), standing);
    EXPECT_EQ(progress().getJinbiCount(), coinsBefore) << "continuing banks nothing";
    // The position is asked for again, since the imp has walked on from where it stood.
    tap(support::centerOf(*monster));
    EXPECT_LT(monster->getCurrentHp(), monster->getMaxHp()) << "the field takes taps again";
}

TEST_F(PauseTest, OnlyTheFirstPressOnTheSignCounts)
{
    struct Case {
        const char* first;
        const char* second;
        // Whether the first press leads to the map. With 25 coins, leaving adds 25 to the saved
        // total and continuing adds 0.
        bool leaves;
    };
    for (const Case& presses : {Case{"common/btn_continue_0.png", "common/btn_out_0.png", false},
                                Case{"common/btn_out_0.png", "common/btn_resatrt_0.png", true}}) {
        SCOPED_TRACE(std::string(presses.first) + " then " + presses.second);
        pauseWithCoins(25);
        // Read anew in each round, so that neither round depends on what the other banked.
        const int coinsBefore = progress().getJinbiCount();
        pressTogether(presses.first, presses.second);
        advance(kSwingOutSeconds);
        EXPECT_EQ(progress().getJinbiCount(), coinsBefore + (presses.leaves ? 25 : 0));
        EXPECT_EQ(support::find<MapSelectScene>() != nullptr, presses.leaves);
        EXPECT_FALSE(top<PauseLayer>());
    }
}

TEST_F(PauseTest, RestartBanksTheCoinsAndStartsANewBattleWithoutStamina)
{
    // With no stamina at all, a restart that asked for some could not go through.
    progress().saveTiliCount(0);
    pauseWithCoins(40);
    const int coinsBefore = progress().getJinbiCount();
    press("common/btn_resatrt_0.png");
    advance(kSwingOutSeconds / 2);
    EXPECT_EQ(support::find<BattleUILayer>(), hud) << "the battle goes when the sign has swung out";
    advance(kSwingOutSeconds / 2);
    BattleUILayer* next = support::find<BattleUILayer>();
    ASSERT_TRUE(next);
    // `hud` still holds the old layer's address and is only compared here, not used.
    EXPECT_NE(next, hud);
    // The 40 coins have moved to the saved total, and the new battle starts with none.
    EXPECT_EQ(party().getCoin(), 0);
    EXPECT_EQ(progress().getJinbiCount(), coinsBefore + 40);
    EXPECT_EQ(progress().getTiliCount(), 0);
}

TEST_F(PauseTest, LeavingBanksTheCoinsAndGoesBackToTheMap)
{
    pauseWithCoins(7);
    // Read while the dialog is open, so the difference of 7 comes from the press alone.
    const int coinsBefore = progress().getJinbiCount();
    press("common/btn_out_0.png");
    advance(kSwingOutSeconds);
    EXPECT_TRUE(support::find<MapSelectScene>());
    EXPECT_EQ(progress().getJinbiCount(), coinsBefore + 7);
}

} // namespace
