/*
 * Reads one small skeleton and atlas from text and checks how they pose over time and which damage
 * they refuse. The arm hangs on a turned and enlarged root, so one transformed point shows
 * rotation, scale and position at once. The tests of refusal edit the same two texts, so a change
 * to either text can shift the expected numbers and the places that the edits look for.
 */
#include "platform/skeleton/SkeletonPose.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

// After the page each line gives a region's name, x, y, width and height.
const std::string kAtlas = "page.png\narm 2 2 20 40\nfist 26 2 10 10\n";
const std::string kSkeleton = R"({
  "bones": [{"name": "root", "rotation": 90, "scaleX": 2, "scaleY": 2},
            {"name": "arm", "parent": "root", "x": 10, "scaleX": 3}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm", "color": "#ff000080"}],
  "attachments": {"arm": {"region": "arm", "width": 10, "height": 20},
                  "fist": {"region": "fist", "width": 5, "height": 5}},
  "animations": {
    "idle": {"duration": 1},
    "hit": {"duration": 4, "events": [[3, "late"], [1, "early"]],
            "bones": {"root": {"rotation": [[1, 0], [3, 180, "linear"]]},
                      "arm": {"position": [[1, 5, 0]], "scale": [[0, 2, 1]]}},
            "slots": {"arm": {"attachment": [[1, "fist"], [2, null]],
                              "color": [[0, "#000000"], [2, "#ff6400ff", "back"]]}}}}})";

// Changes the first match only. If there is none, replace throws std::out_of_range, which is not a
// runtime_error, so an outdated edit fails its test.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_LT(distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y;
}

TEST(SkeletonPose, KeysBuildOnTheSetupPoseAndHoldAtBothEnds)
{
    const SkeletonData data(kSkeleton, kAtlas);
    SkeletonPose pose(data);
    const auto tipAt = [&](const char* animation, float seconds) {
        pose.set(data.findAnimation(animation), seconds);
        return pose.slots()[0].transform * Vec2{1, 0};
    };
    // Position keys add and scale keys multiply: (10 + 5 + 3 * 2) * 2 = 42. The turn of 90 is
    // clockwise, which points the arm down. Before its first key at 1 the root's track already
    // holds that key's value, 0.
    expectNear(tipAt("hit", 0), {0, -42});
    // Half way between the keys at 1 and 3 the root has turned by 90 more.
    expectNear(tipAt("hit", 2), {-42, 0});
    expectNear(tipAt("hit", 9), {0, 42});
    expectNear(tipAt("idle", 0), {0, -26});
}

TEST(SkeletonPose, SlotsChangeOnTheirKeysAndReturnToTheSetupPose)
{
    const SkeletonData data(kSkeleton, kAtlas);
    const SkeletonData::Animation* hit = data.findAnimation("hit");
    // The text lists the late event first, so events are sorted on reading.
    EXPECT_EQ(hit->events.front().name, "early");
    SkeletonPose pose(data);
    // The reference is kept over the calls below, so set has to change the slots in place.
    const SkeletonPose::Slot& slot = pose.slots()[0];

    pose.set(hit, 0.99f);
    EXPECT_EQ(slot.attachment->name, "arm");
    pose.set(hit, 1);
    EXPECT_EQ(slot.attachment->region, (Rect{26, 2, 10, 10}));
    // Half way along, the back easing is at about 1.09 of its way. Green goes from 0 towards 100
    // and reaches 109; red would reach 277 and is held at 255.
    EXPECT_EQ(slot.color, (Color{255, 109, 0, 255})) << "an overshoot must not wrap round";
    pose.set(hit, 2);
    EXPECT_EQ(slot.attachment, nullptr);
    pose.set(data.findAnimation("idle"), 0);
    EXPECT_EQ(slot.attachment->name, "arm");
    EXPECT_EQ(slot.color, (Color{255, 0, 0, 128}));
}

TEST(SkeletonPose, AnEasingShapesTheWayToItsKey)
{
    // With no easing named the share is 3t² - 2t³, at a quarter 0.15625. In is t², so 0.0625, and
    // out mirrors it. Back passes its goal later on and is already at 0.8174 here.
    const std::vector<std::pair<std::string, float>> sharesAtAQuarter = {
        {"", 0.15625f},          {R"(, "linear")", 0.25f}, {R"(, "in")", 0.0625f},
        {R"(, "out")", 0.4375f}, {R"(, "back")", 0.8174f}, {R"(, "step")", 0.0f}};
    for (const auto& [easing, share] : sharesAtAQuarter) {
        // An easing belongs to the key it leads to, so the "in" on the first key must have no
        // effect.
        const std::string track = R"("position": [[0, 0, 0, "in"], [4, 1, 0)" + easing + "]]";
        const SkeletonData data(replaced(kSkeleton, R"("position": [[1, 5, 0]])", track), kAtlas);
        SkeletonPose pose(data);
        pose.set(data.findAnimation("hit"), 1);
        SCOPED_TRACE(easing);
        expectNear(pose.slots()[0].transform * Vec2{}, {0, -2 * (10 + share)});
    }
}

TEST(SkeletonData, RefusesWhatItCouldNotPlay)
{
    // Nested deeply enough to exhaust the stack of a reader that recurses without a limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Among these are a bone that is its own parent, a number too large for a float, a key earlier
    // than the one before it and an event after the end of its animation.
    const std::vector<std::pair<std::string, std::string>> edits = {
        {R"("parent": "root")", R"("parent": "arm")"},
        {R"("name": "arm", "parent")", R"("name": "root", "parent")"},
        {R"("x": 10)", R"("x": 1e300)"},
        {R"("x": 10)", R"("x": )" + deep},
        {R"("region": "fist")", R"("region": "foot")"},
        {R"("duration": 1)", R"("duration": 0)"},
        {R"("scale": [)", R"("scales": [)"},
        {"[[1, 5, 0]]", "[[1, 5]]"},
        {"[3, 180", "[0.5, 180"},
        {R"([3, "late"])", R"([5, "late"])"},
        {"#ff000080", "#ff00008g"},
    };
    for (const auto& [from, to] : edits) {
        EXPECT_THROW(SkeletonData(replaced(kSkeleton, from, to), kAtlas), std::runtime_error) << from;
    }
    for (const std::string& atlas : {std::string(), replaced(kAtlas, "26", "-26"), replaced(kAtlas, " 10\n", "")}) {
        EXPECT_THROW(SkeletonData(kSkeleton, atlas), std::runtime_error) << atlas;
    }
}

// Replaces each character in turn, or deletes it where the damage is empty. The text must then
// either throw a runtime_error with a message or give finite positions; another kind of exception
// fails the test.
TEST(SkeletonData, ADamagedFileIsRefusedOrStillPoses)
{
    int accepted = 0;
    for (std::size_t at = 0; at < kSkeleton.size(); ++at) {
        for (const char* damage : {"", "0", "-", "\"", "[]", "null"}) {
            try {
                const SkeletonData data(std::string(kSkeleton).replace(at, 1, damage), kAtlas);
                SkeletonPose pose(data);
                pose.set(data.findAnimation("hit"), 1.5f);
                for (const SkeletonPose::Slot& slot : pose.slots()) {
                    ASSERT_TRUE(std::isfinite((slot.transform * Vec2{1, 1}).length())) << damage << " at " << at;
                }
                ++accepted;
            } catch (const std::runtime_error& fault) {
                ASSERT_STRNE(fault.what(), "");
            }
        }
    }
    // Without this a reader that refused everything would pass.
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace platform
