/*
 * Checks the small creatures of the map: what taps do to them, when they walk and drop coins, and
 * how the pacing kind moves. The fixture opens a bare map and `spawn` places a critter, filing it
 * with `MonsterContainer` if it can be tapped. The tests then step the stage and read the
 * critter's state, its bar and the coins found under the map.
 */
#include "enemies/MapSprite.h"

#include "battle/Coin.h"
#include "battle/MapSpriteConf.h"
#include "battle/MonsterContainer.h"
#include "platform/draw/ProgressBar.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "services/GameData.h"
#include "services/ResourceManager.h"
#include "services/Singleton.h"
#include "services/UserDate.h"
#include "tests/support/StageTest.h"

using namespace platform;
using testing::IsEmpty;

namespace {

class MapSpriteTest : public support::StageTest {
protected:
    MapSpriteTest()
    {
        ResourceManager::getInstance()->loadAllResource();
        writeAsset("map/bare.tmx",
                   "<map orientation='orthogonal' width='22' height='12' tilewidth='64' tileheight='64'></map>");
        map = support::scene()->addChild(TileMap::create("map/bare.tmx"));
        GameData::getInstance()->setTiledMap(map);
    }

    // Clears the registry and the coin count, so that each test starts from nothing.
    ~MapSpriteTest() override { Singletons::destroyAll(); }

    /// As the monster layer places one.
    MapSprite* spawn(const MapSpriteConf& conf, Vec2 at)
    {
        MapSprite* critter = map->addChild(MapSprite::createWithConf(conf), at);
        // An untappable critter stays out of the registry, so `underMapSpriteAttack` cannot reach
        // it.
        if (conf.touch) {
            MonsterContainer::getInstance()->addMapSprite(critter, conf.touchDie);
        }
        return critter;
    }

    TileMap* map;
};

TEST_F(MapSpriteTest, ACritterThatDiesOfTapsDropsTenCoinsInTheFrameAfterItsFourthTap)
{
    MapSprite* critter = spawn({.id = 30001, .direction = true, .touch = true, .touchDie = true}, {400, 300});
    ProgressBar* bar = support::find<ProgressBar>(critter);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());

    // Each tap takes 30 from the bar, 100 to 70 to 40 to 10. The fourth would go below zero and
    // must show 0.
    for (const float percentage : {70.0f, 40.0f, 10.0f}) {
        EXPECT_TRUE(MonsterContainer::getInstance()->underMapSpriteAttack(critter->getRect()));
        EXPECT_TRUE(bar->isVisible());
        EXPECT_FLOAT_EQ(bar->getPercentage(), percentage);
        step();
    }
    critter->hurt();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    EXPECT_THAT(support::findAll<Coin>(map), IsEmpty()) << "no coin from a tap";
    // The coins and the death come with the step after the last tap and not inside `hurt`.
    step();
    EXPECT_EQ(support::findAll<Coin>(map).size(), 10u);
    EXPECT_EQ(critter->getMapSpriteState(), MAPSPRITE_DEAD);
    EXPECT_FALSE(MonsterContainer::getInstance()->underMapSpriteAttack(critter->getRect())) << "out of the registry";

    EXPECT_TRUE(stepUntil([&] { return support::findAll<MapSprite>(map).empty(); }, 5)) << "gone when dead ends";
    EXPECT_TRUE(stepUntil([] { return UserDate::getInstance()->getCoin() == 10; }, 10));
}

TEST_F(MapSpriteTest, ATappableCritterDropsACoinOnlyWhileItWalks)
{
    MapSprite* critter = spawn({.id = 30002, .direction = true, .touch = true}, {400, 300});
    // Its first walk comes 2.1 to 3.9 seconds after it appears.
    int still = 0;
    // Gives up after four seconds, just past the longest wait, so a critter that does not walk
    // fails the test and does not hang it.
    while (!critter->getDropCoinState() && still <= 4 * kStepsPerSecond) {
        step();
        ++still;
    }
    ASSERT_TRUE(critter->getDropCoinState());
    EXPECT_GE(still, std::lround(2.1 * kStepsPerSecond));
    EXPECT_LE(still, std::lround(3.9 * kStepsPerSecond) + 1);
    EXPECT_EQ(critter->getMapSpriteState(), MAPSPRITE_WALK);
    critter->dropIcon();
    const auto coins = support::findAll<Coin>(map);
    ASSERT_EQ(coins.size(), 1u);
    // Measured from the place where it was spawned; the bounds take in both the scatter of the
    // coin and the little the critter has walked.
    const Vec2 offset = coins.front()->getPosition() - Vec2{400, 300};
    EXPECT_LE(std::abs(offset.x), 39);
    EXPECT_GE(offset.y, -64);
    EXPECT_LE(offset.y, 14);

    ASSERT_TRUE(stepUntil([&] { return !critter->getDropCoinState(); }, 4));
    EXPECT_EQ(critter->getMapSpriteState(), MAPSPRITE_IDLE);
    EXPECT_EQ(audio().timesHeard("sound/mapsprite_30002.mp3"), 1) << "the walk's own sound";
}

// A pacing step is 0.1 long. The mirrored critter takes one in its first frame, from 400 to 400.1,
// and then rests.
TEST_F(MapSpriteTest, ThePacingKindTurnsAtItsRangeAndAMirroredOneSetsOffAtOnce)
{
    MapSprite* mirrored = spawn({.id = MapSprite::kPacingId, .direction = false}, {400, 300});
    EXPECT_EQ(support::find<ProgressBar>(mirrored), nullptr) << "an untappable critter has no bar";
    step();
    EXPECT_NEAR(mirrored->getPosition().x, 400.1f, 1e-3) << "one step at the first frame";
    step();
    EXPECT_NEAR(mirrored->getPosition().x, 400.1f, 1e-3) << "then a rest";

    MapSprite* facing = spawn({.id = MapSprite::kPacingId, .direction = true}, {800, 300});
    const SkeletonAnimation* body = support::find<SkeletonAnimation>(facing);
    ASSERT_TRUE(stepUntil([&] { return facing->getPosition().x != 800; }, 5));
    EXPECT_NEAR(facing->getPosition().x, 799.9f, 1e-3) << "the turning step still goes left";
    EXPECT_EQ(body->getScaleX(), -1);
    // Ten steps to the right after the one to the left: 799.9 + 10 * 0.1 = 800.9.
    step(10);
    EXPECT_NEAR(facing->getPosition().x, 800.9f, 1e-3);
}

} // namespace
