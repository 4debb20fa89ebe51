/*
 * Checks how long the battle's tips and warnings stay and what ends them: the clock for wave tips,
 * timed warnings and notices, the hit points for a watching warning. The tests put a tip into the
 * running scene, advance the time to just before and just after the expected end, and count what
 * is still found there. Ownership passes to the scene, so weak pointers tell when a tip has really
 * been released. Subscriptions are held in local variables, which keeps them alive while the
 * endings are counted.
 */
#include "interface/Tips.h"
#include "interface/WarningTip.h"
#include "interface/WaveTip.h"
#include "platform/scene/Stage.h"
#include "platform/tilemap/TileMap.h"
#include "tests/interface/BattleTest.h"

#include <cmath>

using namespace platform;

namespace {

using WarningTest = BattleTest;

TEST_F(WarningTest, TheTipsWhereAWaveEntersLastLessTheHarderTheMode)
{
    for (const auto& [mode, seconds] : {std::pair{MODE_NORMAL, 2.5}, {MODE_DIFFICULT, 2.0}, {MODE_HELL, 1.5}}) {
        SCOPED_TRACE(mode);
        progress().saveCurrentSelectMode(mode);
        enterBattle();
        ASSERT_FALSE(support::findAll<WaveTip>().empty());
        // The two checks bracket the end by a tenth on either side: in normal mode the tip is
        // there at 2.4 s and gone at 2.6 s.
        advance(seconds - 0.1);
        EXPECT_FALSE(support::findAll<WaveTip>().empty());
        advance(0.2);
        EXPECT_TRUE(support::findAll<WaveTip>().empty());
    }
}

TEST_F(WarningTest, ATimedWarningGoesAfterTwoSecondsWhateverTheHitPointsAndSaysNothing)
{
    enterBattle();
    // Hit points this low also raise the hero's own warning and keep it up, hence two warnings
    // before the timed one ends and one after.
    leaveHpShare(0.1f);
    int ended = 0;
    const auto subscription =
        stage().notifications().subscribe(notice::kWarningOver, [&ended](const std::string&) { ++ended; });
    auto timed = WarningTip::create();
    timed->setMode(true);
    GameData::getInstance()->getTiledMap()->addChild(std::move(timed), 45);
    advance(1.9);
    EXPECT_EQ(support::findAll<WarningTip>().size(), 2u) << "with the hero's own";
    advance(0.2);
    EXPECT_EQ(support::findAll<WarningTip>().size(), 1u);
    EXPECT_EQ(ended, 0);
}

TEST_F(WarningTest, AWatchingWarningLastsToThreeTenthsInWholePointsAndThenSaysItIsOver)
{
    enterBattle();
    int ended = 0;
    const auto subscription =
        stage().notifications().subscribe(notice::kWarningOver, [&ended](const std::string&) { ++ended; });
    auto warning = WarningTip::create();
    warning->setMode(false);
    const std::weak_ptr<WarningTip> watching = warning;
    GameData::getInstance()->getTiledMap()->addChild(std::move(warning), 45);

    // The mark is rounded down to whole points. With a share of 0.3 and a maximum of 1005, 301.5
    // becomes 301: 301.9 still counts as low, and 302 ends the warning.
    const float lowMark = std::floor(WarningTip::kLowHpShare * party().getPlayerMaxHp());
    for (const float hp : {lowMark - 10, lowMark, lowMark + 0.9f}) {
        SCOPED_TRACE(hp);
        // The argument is the difference from the present value, so it turns negative, and raises
        // the hit points, when the next target is higher.
        party().reducePlayerHp(party().getPlayerHp() - hp);
        step(2);
        EXPECT_FALSE(watching.expired());
    }
    EXPECT_EQ(ended, 0);
    // Counted while the hit points are still low, since afterwards no warning is left to count.
    const auto shown = static_cast<int>(support::findAll<WarningTip>().size()); // with the hero's own
    party().reducePlayerHp(party().getPlayerHp() - (lowMark + 1));
    step(2);
    EXPECT_TRUE(watching.expired());
    EXPECT_TRUE(support::findAll<WarningTip>().empty());
    EXPECT_EQ(ended, shown) << "each says so once";
}

TEST_F(WarningTest, ANoticeRisesFromBelowTheMiddleForASecondThenFadesForAnother)
{
    const Vec2 middle = visibleSize().center();
    Node* layer = support::scene();
    auto first = Tips::createWithType("体力不足");
    const std::weak_ptr<Tips> rising = first;
    layer->addChild(std::move(first));
    const auto plateOf = [](Node* tip) { return support::findPicture("common/tip.png", tip); };
    // The plate starts 200 below the middle and stands 100 above it a second later, a rise of 300.
    EXPECT_EQ(plateOf(rising.lock().get())->getPosition(), middle + Vec2(0, -200));

    advance(1);
    layer->addChild(Tips::createWithType(""));
    EXPECT_EQ(plateOf(rising.lock().get())->getPosition(), middle + Vec2(0, 100));
    ASSERT_EQ(support::findAll<Tips>().size(), 2u);
    EXPECT_EQ(plateOf(support::findAll<Tips>()[1])->getPosition(), middle + Vec2(0, -200));

    // The first notice is now 2.1 s old and gone; the second, added a second later, is 1.1 s old
    // and still fading.
    advance(1.1);
    EXPECT_TRUE(rising.expired());
    EXPECT_EQ(support::findAll<Tips>().size(), 1u) << "the second goes on its own time";
}

} // namespace
