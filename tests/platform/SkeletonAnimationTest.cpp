/*
 * Checks when a skeleton animation reports its events and its end, what a listener may do in the
 * middle of a step, and which bounds and data it gives. The fixture puts an arm into the scene and
 * logs what its listeners hear into one list. Tests start an animation, move time on by ordinary
 * steps or by one long leap, and compare the list. The times follow from kArmSkeleton, where
 * "swing" lasts half a second and "shine" a whole one.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "tests/platform/TestPictures.h"
#include "tests/support/StageTest.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SkeletonAnimationTest : public support::StageTest {
protected:
    SkeletonAnimationTest()
    {
        writeAsset("rig/quarters.pvr.ccz", quarteredPicture());
        writeAsset("rig/arm.json", kArmSkeleton);
        writeAsset("rig/arm.atlas", kArmAtlas);
        arm = support::scene()->addChild(SkeletonAnimation::create("rig/arm"));
        arm->setCompleteListener([this](const std::string& name) { heard.push_back("end of " + name); });
        arm->setEventListener([this](const std::string& name) {
            heard.push_back(name);
            // The name is logged before onHit runs, so "hit" is in the list even when the hook
            // stops everything after it.
            if (name == "hit" && onHit) {
                onHit();
            }
        });
    }

    // Hands over the list and leaves it empty, so the next check sees only newer reports.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    /// A single step that is so long.
    void leap(float seconds)
    {
        // One step lasts 1 / kStepsPerSecond, so this factor stretches it to the given seconds.
        // The scale stays in force for later steps.
        stage().setTimeScale(seconds * kStepsPerSecond);
        step();
    }

    // The scene owns the arm; a test that removes it must retain it or not touch it again.
    SkeletonAnimation* arm;
    std::function<void()> onHit;
    std::vector<std::string> heard;
};

TEST_F(SkeletonAnimationTest, ASingleRunReportsOnTimeAndOnce)
{
    arm->play("swing", false);
    // Playback must go on although the node's timers are gone. Fifteen steps make 0.25 seconds,
    // the time of "hit".
    arm->cancelAllTimers();
    step(14);
    EXPECT_THAT(takeHeard(), ElementsAre("wind"));
    step();
    EXPECT_THAT(takeHeard(), ElementsAre("hit"));
    step(15);
    EXPECT_THAT(takeHeard(), ElementsAre("rest", "end of swing"));
    step(100);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SkeletonAnimationTest, ALoopReportsEveryPassHoweverLongTheStep)
{
    arm->play("swing", true);
    // Two passes of 0.5 seconds and 0.1 of a third, which gets as far as its first event.
    leap(1.1f);
    EXPECT_THAT(heard,
                ElementsAre("wind", "hit", "rest", "end of swing", "wind", "hit", "rest", "end of swing", "wind"));
}

TEST_F(SkeletonAnimationTest, AListenerSilencesTheRestOfTheStep)
{
    // Keeps the arm alive through the "remove" case, which comes last because the arm is not put
    // back into the scene.
    const auto kept = retain(arm);
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"restart", [this] { arm->play("swing", true); }}, {"replace", [this] { arm->play("shine", false); }},
        {"freeze", [this] { arm->setTimeScale(0); }},      {"pause", [this] { arm->pause(); }},
        {"remove", [this] { arm->removeFromParent(); }},
    };
    for (const auto& [name, interruption] : interruptions) {
        onHit = interruption;
        arm->resume();
        arm->setTimeScale(1);
        arm->play("swing", true);
        leap(2);
        EXPECT_THAT(takeHeard(), ElementsAre("wind", "hit")) << name;
    }
}

TEST_F(SkeletonAnimationTest, AListenerMayReplaceItselfAndRemoveTheLastOwner)
{
    // The listener destroys itself and its arm while running, yet still reads its name and its
    // capture. The word is 64 characters long so that it does not fit inside the string object and
    // lives on the heap.
    arm->setCompleteListener([this, word = std::string(64, 'x')](const std::string& name) {
        arm->setCompleteListener({});
        arm->removeFromParent();
        heard.assign({name, word});
    });
    arm->play("shine", true);
    leap(5);
    EXPECT_THAT(heard, ElementsAre("shine", std::string(64, 'x')));
}

TEST_F(SkeletonAnimationTest, FrozenItTakesANewAnimationAndReportsNothingUntilItThaws)
{
    arm->setTimeScale(0);
    arm->play("swing", false);
    step(60);
    EXPECT_EQ(arm->getAnimationName(), "swing");
    EXPECT_THAT(heard, IsEmpty());
    // Five steps at triple speed make 0.25 seconds, just enough for "hit"; even "wind" at time 0
    // waited for the thaw.
    arm->setTimeScale(3);
    step(5);
    EXPECT_THAT(heard, ElementsAre("wind", "hit"));
}

TEST_F(SkeletonAnimationTest, TheBoundsFollowTheVisiblePartsButASlotsBoxKeepsToTheSetupPose)
{
    arm->setPosition({100, 100});
    arm->setScaleX(-2);
    // The shoulder lies at 100 - 2 * 10 = 80 and 100 + 20 = 120; the mirrored arm of 80 reaches
    // 160 to the left, down to -80.
    EXPECT_EQ(arm->getBoundingBox(), (Rect{-80, 110, 160, 20}));

    arm->play("swing", false);
    step(60);
    EXPECT_NEAR(arm->getBoundingBox().y, 40, 0.01);
    EXPECT_NEAR(arm->getBoundingBox().height, 80, 0.01);
    // The slot's box is in the skeleton's own coordinates, free of position, scale and animation:
    // 10 - 150 = -140 and 20 - 100 = -80.
    EXPECT_EQ(arm->getSlotBox("box"), (Rect{-140, -80, 300, 200}));

    arm->play("shine", false);
    // The new animation starts from the setup pose at once, without waiting for a step.
    EXPECT_EQ(arm->getBoundingBox().height, 20);
}

TEST_F(SkeletonAnimationTest, DataIsSharedAndWhatIsMissingIsNamed)
{
    EXPECT_EQ(SkeletonAnimation::create("rig/arm")->getData(), arm->getData());
    arm->play("swing", true);
    arm->play("dance", true);
    EXPECT_EQ(arm->getAnimationName(), "swing");
    EXPECT_THAT(takeWarnings(), ElementsAre("missing animation: dance in rig/arm.json"));

    writeAsset("rig/cut.json", std::string(kArmSkeleton, 100));
    EXPECT_EXIT(SkeletonAnimation::load("rig/cut.json", "rig/arm.atlas"), testing::ExitedWithCode(1), "rig/cut.json");
}

} // namespace
