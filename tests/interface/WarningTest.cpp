#include "interface/WarningTip.h"
#include "interface/WaveTip.h"
#include "platform/tilemap/TileMap.h"
#include "tests/interface/BattleTest.h"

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
        advance(seconds - 0.1);
        EXPECT_FALSE(support::findAll<WaveTip>().empty());
        advance(0.2);
        EXPECT_TRUE(support::findAll<WaveTip>().empty());
    }
}

TEST_F(WarningTest, ATimedWarningGoesAfterTwoSecondsWhateverTheHitPointsAndSaysNothing)
{
    enterBattle();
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

} // namespace
