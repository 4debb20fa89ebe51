/*
 * Fills the path store with points that are easy to recognise and checks what its getters hand
 * back. Some getters take turns and some draw at random; for the random ones the tests reseed the
 * generator many times and compare the set of answers with the points loaded. Answers for empty
 * lists, unknown ids and paths that are too short are pinned as well, along with the log line for
 * a missing path.
 */
#include "battle/MapPath.h"

#include "tests/battle/FieldTest.h"

#include <cstdlib>
#include <set>

using namespace platform;

namespace {

using MapPathTest = FieldTest;

/// Points along the x axis, x = 0, 1, 2 …
PointList line(int size)
{
    PointList points;
    for (int i = 0; i < size; ++i) {
        points.push_back({static_cast<float>(i), 0});
    }
    return points;
}

/// The x of every answer, for so many draws.
template <class Pick>
std::set<float> xsOf(Pick pick, int draws = 200)
{
    std::set<float> xs;
    for (int seed = 0; seed < draws; ++seed) {
        // A new seed for every draw makes the set repeatable. With six possible answers at most,
        // 200 draws leave little chance of missing one.
        std::srand(seed);
        xs.insert(pick().x);
    }
    return xs;
}

TEST_F(MapPathTest, ApproachPointsTakeTurnsFromTheSecondAndEachSideKeepsItsOwnTurn)
{
    MapPath* store = MapPath::getInstance();
    for (const Vec2 point : line(3)) {
        store->laodLastPos(point, true);
    }
    // The right side has a single point, so its answer must stay the same however far the left
    // side's turn has moved.
    store->laodLastPos({7, 7}, false);

    std::vector<float> left;
    for (int call = 0; call < 5; ++call) {
        left.push_back(store->getLeftLastPos().x);
        EXPECT_EQ(store->getRightLastPos(), (Vec2{7, 7}));
    }
    // The turn begins at index 1 and wraps after index 2, so the first point loaded is the third
    // one handed out.
    EXPECT_EQ(left, (std::vector<float>{1, 2, 0, 1, 2}));

    MapPath::destory();
    store = MapPath::getInstance();
    // With one point the turn wraps straight back to it, so starting from the second point is no
    // trouble.
    store->laodLastPos({5, 0}, true);
    EXPECT_EQ(store->getLeftLastPos(), (Vec2{5, 0})) << "a new store starts its turn afresh";
    EXPECT_THAT(store->getPathById(0), testing::IsEmpty());
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("getPathById miss!"));
}

TEST_F(MapPathTest, AnIdPastThePathsGetsPathZeroWithALogLine)
{
    MapPath* store = MapPath::getInstance();
    for (int size = 1; size <= 4; ++size) {
        // Path i gets i + 1 points, so the size of an answer tells which path it is: four points
        // mean path 3, one point means path 0.
        store->loadPath(line(size));
    }
    EXPECT_EQ(store->getPathById(3).size(), 4u);
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());
    EXPECT_EQ(store->getPathById(4).size(), 1u);
    EXPECT_EQ(store->getPathById(9).size(), 1u);
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("getPathById miss!", "getPathById miss!"));
}

TEST_F(MapPathTest, ThePortalPathIdMeansThePortalPathChosenLast)
{
    MapPath* store = MapPath::getInstance();
    EXPECT_THAT(store->getPathById(PORTAL_PATH_ID), testing::IsEmpty());
    EXPECT_THAT(store->getTransferPathByRandom(), testing::IsEmpty());
    for (int size = 1; size <= 3; ++size) {
        store->loadTransferPath(line(size));
    }
    std::set<std::size_t> chosen;
    for (int seed = 0; seed < 50; ++seed) {
        std::srand(seed);
        const PointList path = store->getTransferPathByRandom();
        // The portal id has to follow every new choice, so it is compared after each draw and not
        // just once.
        EXPECT_EQ(store->getPathById(PORTAL_PATH_ID), path);
        chosen.insert(path.size());
    }
    EXPECT_EQ(chosen, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(MapPathTest, HunterPointsSplitIntoWalkingPointsAndTheLastSixAttackSpots)
{
    MapPath* store = MapPath::getInstance();
    EXPECT_EQ(store->getLieshouNextPos(), (Vec2{}));
    EXPECT_EQ(store->getLieshouAttackPos(), (Vec2{}));
    for (const Vec2 point : line(10)) {
        store->loadLieshouPath(point);
    }
    // Of ten points the last six, 4 to 9, are attack spots, which leaves 0 to 3 for walking.
    EXPECT_EQ(xsOf([&] { return store->getLieshouNextPos(); }), (std::set<float>{0, 1, 2, 3}));
    EXPECT_EQ(xsOf([&] { return store->getLieshouAttackPos(); }), (std::set<float>{4, 5, 6, 7, 8, 9}));
}

TEST_F(MapPathTest, AShortHunterPathUsesThePointsItHas)
{
    MapPath* store = MapPath::getInstance();
    for (const Vec2 point : line(3)) {
        store->loadLieshouPath(point);
    }
    // Taking six attack spots from three points would leave none to walk to, so both getters draw
    // from the whole path.
    EXPECT_EQ(xsOf([&] { return store->getLieshouNextPos(); }), (std::set<float>{0, 1, 2}));
    EXPECT_EQ(xsOf([&] { return store->getLieshouAttackPos(); }), (std::set<float>{0, 1, 2}));
}

TEST_F(MapPathTest, SpotPickersChooseAmongTheirSpotsAndAnswerNothingWhenEmpty)
{
    MapPath* store = MapPath::getInstance();
    EXPECT_EQ(store->getHuoYanPosByRandom(), (Vec2{}));
    EXPECT_EQ(store->getShidongPosByRandom(), (Vec2{}));
    EXPECT_EQ(store->getBossBorthPos(), (Vec2{}));
    for (const Vec2 point : line(3)) {
        store->loadHuoYanPos(point);
        // Shifted by ten, so that an answer from the wrong list would show up in the sets below.
        store->loadShidongPos(point + Vec2{10, 0});
    }
    store->loadBossBorthPos({1, 1});
    store->loadBossBorthPos({2, 2});
    EXPECT_EQ(xsOf([&] { return store->getHuoYanPosByRandom(); }), (std::set<float>{0, 1, 2}));
    EXPECT_EQ(xsOf([&] { return store->getShidongPosByRandom(); }), (std::set<float>{10, 11, 12}));
    // The boss has one birth point, and the one loaded last replaces the one before.
    EXPECT_EQ(store->getBossBorthPos(), (Vec2{2, 2}));
}

TEST_F(MapPathTest, ALavaSpotIsPickedOnlyWithinReachOfTheCentre)
{
    MapPath* store = MapPath::getInstance();
    EXPECT_EQ(store->getYanjingqiuPos({0, 0}), (Vec2{}));
    store->loadYanjiangqiuPos({300, 0});
    // The reach is 300 with the limit included: the spot at exactly 300 is drawn and this one at
    // 300.5 is not. Its x of 0 would appear in the set if it were ever picked.
    store->loadYanjiangqiuPos({0, 300.5f});
    store->loadYanjiangqiuPos({-100, 0});
    const auto near = [&] { return store->getYanjingqiuPos({0, 0}); };
    EXPECT_EQ(xsOf(near), (std::set<float>{300, -100}));
    // The nearest spot is 699.5 away from here, so there is nothing to choose from and the answer
    // is the zero point.
    EXPECT_EQ(store->getYanjingqiuPos({0, 1000}), (Vec2{}));
}

} // namespace
