/*
 * Writes small maps for level 7 and checks what creating the battle map makes of them: the placed
 * map, the hero's spot and the paths and points handed to the path store. The level must be
 * selected before the map is created, because that choice names the map file. The store is a
 * shared singleton, so the tests read it after creation and also show that older content is
 * replaced. The last test runs over the maps of the game itself.
 */
#include "battle/BattleMap.h"

#include "battle/MapPath.h"
#include "platform/tilemap/TileMap.h"
#include "services/Ids.h"
#include "services/PlayerDateCenter.h"
#include "tests/battle/FieldTest.h"
#include "tests/battle/TestMap.h"

using namespace platform;
using namespace testmap;

namespace {

using BattleMapTest = FieldTest;

TEST_F(BattleMapTest, TheSelectedLevelsMapIsCentredAndFillsThePathStoreInWholeUnits)
{
    PlayerDateCenter::getInstance()->saveCurrentSelectLevel(7);
    // A leftover from an earlier battle. If it survived, path 0 would be (1, 1) instead of the
    // map's own.
    MapPath::getInstance()->loadPath({{1, 1}});
    // The map holds the edge cases: 100.7 must be cut to 100, path2 is empty but keeps its number,
    // path4 is absent so that path5 is out of reach, and PlayerPos and bossPos have two objects
    // each. The gap after chuansongmen0 leaves one transfer path, which makes the random choice
    // certain.
    writeAsset("map/map_7.tmx",
               mapOf(group("path0", point(100.7f, 100) + point(200, 200)) + group("path1", point(1, 1)) +
                     group("path2", "") + group("path3", point(3, 3)) + group("path5", point(5, 5)) +
                     group("PlayerPos", point(10, 758) + point(700, 300)) + group("danLeft", point(600, 300)) +
                     group("danRight", point(800, 300)) + group("chuansongmen0", point(9, 759)) +
                     group("chuansongmen2", point(8, 760)) + group("bossPos", point(1, 767) + point(704, 684)) +
                     group("huoyanPos", point(50, 718)) + group("shidongPos", point(60, 708)) +
                     group("yanjiangqiuluodian", point(70, 698))));

    const auto battleMap = BattleMap::create();
    const TileMap* map = battleMap->getTiledMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getParent(), battleMap.get());
    EXPECT_EQ(map->getAnchor(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(map->getPosition(), (Vec2{704, 384}));
    EXPECT_EQ(battleMap->getPlayerPos(), (Vec2{700, 300})) << "the later object wins";

    MapPath* store = MapPath::getInstance();
    EXPECT_EQ(store->getPathById(0), (PointList{{100, 100}, {200, 200}}));
    EXPECT_EQ(store->getPathById(1), (PointList{{1, 1}}));
    EXPECT_THAT(store->getPathById(2), testing::IsEmpty());
    EXPECT_EQ(store->getPathById(3), (PointList{{3, 3}}));
    // Checked before the miss below, to show that an empty path such as number 2 is no cause for a
    // warning.
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());
    // A number without a path is answered with path 0 and one warning, so a caller still has
    // something to walk on.
    EXPECT_EQ(store->getPathById(4), store->getPathById(0)) << "numbering stops at the first gap";
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("getPathById miss!"));

    EXPECT_EQ(store->getLeftLastPos(), (Vec2{600, 300}));
    EXPECT_EQ(store->getRightLastPos(), (Vec2{800, 300}));
    EXPECT_EQ(store->getTransferPathByRandom(), (PointList{{9, 759}}));
    EXPECT_EQ(store->getBossBorthPos(), (Vec2{704, 684}));
    EXPECT_EQ(store->getHuoYanPosByRandom(), (Vec2{50, 718}));
    EXPECT_EQ(store->getShidongPosByRandom(), (Vec2{60, 708}));
    EXPECT_EQ(store->getYanjingqiuPos({70, 698}), (Vec2{70, 698}));
    EXPECT_EQ(store->getLieshouNextPos(), (Vec2{})) << "a map without a hunter path has none";
}

TEST_F(BattleMapTest, AMapWithoutTheHerosSpotSaysSoByName)
{
    PlayerDateCenter::getInstance()->saveCurrentSelectLevel(7);
    // The group may be missing altogether or be there without an object. Both must give (0, 0) and
    // the same warning.
    for (const std::string& spot : {std::string(), group("PlayerPos", "")}) {
        writeAsset("map/map_7.tmx", mapOf(group("path0", point(0, 400) + point(640, 330)) + spot));
        EXPECT_EQ(BattleMap::create()->getPlayerPos(), (Vec2{}));
        EXPECT_THAT(takeWarnings(), testing::ElementsAre("map/map_7.tmx has no PlayerPos: the hero stands at (0, 0)"));
    }
}

TEST_F(BattleMapTest, ATileBeyondTheLastOfItsTilesetEndsTheGameByTheMapsName)
{
    // The tileset covers ids 1 to 4. The first cell uses 4, the last valid one, so only the second
    // can end the game, and only if its mirror flag is stripped before the id is compared.
    PlayerDateCenter::getInstance()->saveCurrentSelectLevel(7);
    // Four tiles from id 1, the second cell mirrored: 0x80000005 is tile 5.
    writeAsset("map/map_7.tmx", "<map orientation='orthogonal' width='2' height='1' tilewidth='64' tileheight='64'>"
                                "<tileset firstgid='1' tilewidth='64' tileheight='64' tilecount='4' columns='2'>"
                                "<image source='tiles.png' width='128' height='128'/></tileset>"
                                "<layer width='2' height='1'><data encoding='csv'>4,2147483653</data></layer>" +
                                    group("PlayerPos", point(704, 300)) + "</map>");
    // The creation runs in a child process, so its exit does not end the test program, and the
    // text is matched against what the child writes to the error stream.
    EXPECT_EXIT(BattleMap::create(), testing::ExitedWithCode(1),
                "cannot read map/map_7.tmx: a tile lies beyond the last of its tileset");
}

TEST_F(BattleMapTest, EveryLevelGivesWhatItsMonstersWalkOn)
{
    for (int level = 1; level <= kLevelCount; ++level) {
        PlayerDateCenter::getInstance()->saveCurrentSelectLevel(level);
        const auto battleMap = BattleMap::create();
        MapPath* store = MapPath::getInstance();
        // Path 0 matters most, since it also answers for numbers that have no path.
        EXPECT_FALSE(store->getPathById(0).empty()) << "level " << level;
        // The origin counts as a spot that was never set, as it does for the hero's spot on a map
        // without one.
        EXPECT_NE(store->getLeftLastPos(), (Vec2{})) << "level " << level;
        EXPECT_NE(store->getRightLastPos(), (Vec2{})) << "level " << level;
        EXPECT_NE(battleMap->getPlayerPos(), (Vec2{})) << "level " << level;
    }
}

} // namespace
