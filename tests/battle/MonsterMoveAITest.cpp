/*
 * Walks monsters along short paths with known points and checks the order in which the points are
 * handed out and when arrival is reported. The fixture spaces the points ten units apart, so an
 * exact position can be turned back into its index. A path has to be loaded before a walker is
 * made from it, and `roundTrip` is set before the first step.
 */
#include "battle/MonsterMoveAI.h"

#include "tests/battle/FieldTest.h"

#include <cstdlib>
#include <set>

using namespace platform;

namespace {

// The move types passed to createWithPath(): the first hands out the path's own points, the second
// shifts them a little at random.
enum { EXACT = 1, SCATTERED = 2 };

/// Path 0 and the portal path, both of this many points at x = 0, 10, 20 …, y = 100.
class MonsterMoveAITest : public FieldTest {
protected:
    void givePaths(int size)
    {
        PointList points;
        for (int i = 0; i < size; ++i) {
            points.push_back({10.0f * i, 100});
        }
        // Both ids get the same points, so a difference between the two walks comes from the id
        // alone.
        MapPath::getInstance()->loadPath(points);
        MapPath::getInstance()->loadTransferPath(points);
    }

    /// The x of each point handed out, divided back into indexes.
    static std::vector<int> walk(MonsterMoveAI& walker, int steps)
    {
        std::vector<int> indexes;
        for (int i = 0; i < steps; ++i) {
            // The cast cuts off the fraction, so this suits exact walks; a scattered x of 18 would
            // count as index 1.
            indexes.push_back(static_cast<int>(walker.getNextStepPos().x / 10));
        }
        return indexes;
    }
};

TEST_F(MonsterMoveAITest, AOneWayWalkEndsOnItsLastPointAndStaysThere)
{
    givePaths(6);
    const auto walker = MonsterMoveAI::createWithPath(0, EXACT, false);
    EXPECT_EQ(walker->getBorthPos(), (Vec2{0, 100}));
    EXPECT_EQ(walk(*walker, 5), (std::vector<int>{1, 2, 3, 4, 5}));
    // Reaching the last point is not yet arrival. The flag goes up when a further step is asked
    // for and there is none left to take.
    EXPECT_FALSE(walker->arrived);
    EXPECT_EQ(walker->getCurrentPos(), (Vec2{50, 100}));
    EXPECT_EQ(walk(*walker, 2), (std::vector<int>{5, 5}));
    EXPECT_TRUE(walker->arrived);
}

TEST_F(MonsterMoveAITest, ARangedWalkStopsShortOfItsEnd)
{
    givePaths(6);
    // Where a walk ends is where it first reports arrival.
    const auto ends = [](int pathId) {
        std::set<int> found;
        for (int seed = 0; seed < 100; ++seed) {
            std::srand(seed);
            const auto walker = MonsterMoveAI::createWithPath(pathId, EXACT, true);
            int last = 0;
            while (!walker->arrived) {
                last = static_cast<int>(walker->getNextStepPos().x / 10);
            }
            // Index plus one is the number of points walked. Of six points, 6 is the whole path
            // and 2 is a walk that stopped four points short; on the portal path the walk gives up
            // one or two.
            found.insert(last + 1);
        }
        return found;
    };
    EXPECT_EQ(ends(0), (std::set<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(ends(PORTAL_PATH_ID), (std::set<int>{4, 5}));
}

TEST_F(MonsterMoveAITest, ScatteredWaypointsStayWithinSevenUnitsButTheFinalPointIsExact)
{
    givePaths(3);
    std::set<float> offsets;
    for (int seed = 0; seed < 50; ++seed) {
        std::srand(seed);
        const auto walker = MonsterMoveAI::createWithPath(0, SCATTERED, false);
        // A braced list is evaluated from left to right, so the current position is read after the
        // step has been taken.
        for (const Vec2 point : {walker->getBorthPos(), walker->getNextStepPos(), walker->getCurrentPos()}) {
            const Vec2 offset = point - Vec2{std::round(point.x / 10) * 10, 100};
            EXPECT_LE(std::abs(offset.x), 7);
            EXPECT_LE(std::abs(offset.y), 7);
            offsets.insert(offset.x);
        }
        walker->getNextStepPos();
        // This is the third step on a path of three points, so the walker is at its end and gets
        // the point itself, without scatter.
        EXPECT_EQ(walker->getNextStepPos(), (Vec2{20, 100}));
    }
    EXPECT_GT(offsets.size(), 10u) << "the scatter varies";
}

TEST_F(MonsterMoveAITest, AnOutAndBackWalkTurnsAtTheEndAndArrivesAtTheStart)
{
    givePaths(4);
    const auto walker = MonsterMoveAI::createWithPath(0, EXACT, false);
    walker->roundTrip = true;
    // The turning point is handed out twice, once as the end of the way out and once as the start
    // of the way back.
    EXPECT_EQ(walk(*walker, 6), (std::vector<int>{1, 2, 3, 3, 2, 1}));
    EXPECT_FALSE(walker->arrived);
    EXPECT_EQ(walk(*walker, 1), (std::vector<int>{0}));
    EXPECT_TRUE(walker->arrived);
}

TEST_F(MonsterMoveAITest, AWalkerCarriedToItsEndWandersAmongTheLastFivePoints)
{
    givePaths(8);
    const auto walker = MonsterMoveAI::createWithPath(0, EXACT, false);
    // The carried walker jumps to index 7, the last of eight points, and counts as arrived without
    // having walked.
    EXPECT_EQ(walker->getLastPosByTransfer(), (Vec2{70, 100}));
    EXPECT_TRUE(walker->arrived);
    walker->getNextStepPos();
    std::set<int> visited;
    for (int seed = 0; seed < 200; ++seed) {
        std::srand(seed);
        visited.insert(static_cast<int>(walker->getRandmonPos().x / 10));
    }
    // The last five of eight points are the indexes 3 to 7.
    EXPECT_EQ(visited, (std::set<int>{3, 4, 5, 6, 7}));
}

TEST_F(MonsterMoveAITest, AnUnknownMoveTypeAndAPathTooShortAnswerWithinTheirPath)
{
    std::srand(0);
    EXPECT_EQ(MonsterMoveAI::createWithPath(0, SCATTERED, false)->getBorthPos(), (Vec2{})) << "no path, no scatter";
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("getPathById miss!"));

    givePaths(2);
    // Type 7 is neither of the two known ones, and its step answers the zero point, not a point of
    // the path.
    EXPECT_EQ(MonsterMoveAI::createWithPath(0, 7, false)->getNextStepPos(), (Vec2{}));

    // Too short to stop four points short of: it ends on its first point.
    std::srand(1);
    // Stopping up to four points short of two would give an end before the path begins, so the end
    // is held at the first point.
    const auto ranged = MonsterMoveAI::createWithPath(0, EXACT, true);
    for (int i = 0; i < 3; ++i) {
        const Vec2 point = ranged->getNextStepPos();
        EXPECT_TRUE(point == (Vec2{0, 100}) || point == (Vec2{10, 100}));
    }
    EXPECT_TRUE(ranged->arrived);
}

} // namespace
