/*
 * Runs the Shake action on a node resting at kRest, steps the stage frame by frame and compares
 * the node's position with that point. While a shake plays, the offset has to stay within the
 * given strength; once it ends or is stopped, the node has to be back exactly. A separate test
 * samples the random range helper.
 */
#include "battle/Shake.h"

#include "platform/scene/Actions.h"
#include "tests/support/StageTest.h"

#include <cstdlib>

using namespace platform;
using support::scene;

namespace {

constexpr Vec2 kRest{300, 200};

class ShakeTest : public support::StageTest {
protected:
    Node* addTarget()
    {
        Node* node = scene()->addChild(Node::create(), kRest);
        return node;
    }
};

TEST_F(ShakeTest, ItJoltsWithinItsStrengthAndEndsExactlyWhereItBegan)
{
    Node* node = addTarget();
    node->run(Shake::create(0.5f, 10, 4));
    bool moved = false;
    // Half a second is 30 steps of 1/60 s, so these 29 all fall inside the shake and the step
    // after the loop is the one that must restore the position.
    for (int i = 0; i < 29; ++i) {
        step();
        const Vec2 offset = node->getPosition() - kRest;
        ASSERT_LE(std::abs(offset.x), 10);
        ASSERT_LE(std::abs(offset.y), 4);
        moved = moved || offset != Vec2{};
    }
    EXPECT_TRUE(moved);
    step();
    EXPECT_EQ(node->getPosition(), kRest);
}

TEST_F(ShakeTest, AShakeOfNoStrengthKeepsItsTargetStill)
{
    Node* node = addTarget();
    node->run(Shake::create(0.3f, 0));
    for (int i = 0; i < 10; ++i) {
        step();
        EXPECT_EQ(node->getPosition(), kRest);
    }
}

TEST_F(ShakeTest, StoppingItMidwayPutsTheTargetBackAtOnce)
{
    Node* node = addTarget();
    node->run(Shake::create(1, 20));
    step(5);
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), kRest);
}

TEST_F(ShakeTest, AShakeBegunDuringAnotherComesBackToWhereTheFirstBegan)
{
    // 0.3 s is 18 steps, so the first shake ends while the second, begun after step 6, still runs
    // to step 36; 1 s is 60 steps, so there the first outlives the second.
    const float firstSeconds[] = {0.3f, 1.0f};
    for (const float seconds : firstSeconds) {
        Node* node = scene()->addChild(Node::create(), kRest);
        node->run(Shake::create(seconds, 20));
        step(6);
        node->run(Shake::create(0.5f, 10));
        step(70);
        EXPECT_EQ(node->getPosition(), kRest) << "the first shake lasted " << seconds << " s";
        node->removeFromParent();
    }
}

TEST_F(ShakeTest, APanDuringTheShakeIsUndoneAtItsEnd)
{
    Node* node = addTarget();
    node->run(Shake::create(0.5f, 5));
    step(3);
    node->setPosition(kRest + Vec2{100, 0});
    step();
    // One frame later the node is again within 5 of kRest: offsets are laid around the remembered
    // start, not around the panned position.
    EXPECT_LE(std::abs(node->getPosition().x - kRest.x), 5);
    step(40);
    EXPECT_EQ(node->getPosition(), kRest);
}

TEST(RangeRandTest, ItScalesTheGeneratorOntoTheRange)
{
    std::srand(7);
    for (int i = 0; i < 1000; ++i) {
        const float value = fgRangeRand(-3, 5);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 5);
    }
    // The upper bound is excluded above, but an empty range still answers its one value.
    EXPECT_EQ(fgRangeRand(2, 2), 2);
}

} // namespace
