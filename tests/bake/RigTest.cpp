/*
 * Bakes rigs from JSON and a drawing, then poses the result with the platform's own skeleton
 * classes, so that both sides of the format are checked together. The fixture supplies a base rig
 * of two bones, and each test extends it with a few members. Sizes and positions are compared
 * exactly, while mistakes are looked up in the faults of a whole bake.
 */
#include "tools/bake/Rig.h"

#include "platform/skeleton/SkeletonPose.h"
#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using platform::Rect;
using platform::SkeletonData;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Rigs : public Workshop {
protected:
    Rigs()
    {
        // The filter lays a copy of echo 200 to the right, so its ink spans 210 although the
        // rectangle is 10 wide. The group blank has nothing to draw and serves as a mistake.
        draw("base/parts.svg", R"x(<filter id="far" x="0" y="0" width="30" height="1">
            <feOffset dx="200"/><feBlend in2="SourceGraphic"/></filter>
            <g transform="translate(50 50)" stroke="red" stroke-width="2"><rect id="arm" width="10" height="20"/></g>
            <defs><rect id="echo" width="10" height="10" filter="url(#far)"/><g id="blank"/></defs>)x");
        write("art/base/biped.rig.json", R"({"drawing": "parts.svg", "slots": ["arm"],
            "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 5, "y": 7}],
            "boxes": {"Body_Box": [-4, 0, 8, 30]},
            "animations": {"idle": {"duration": 1},
                           "wave": {"duration": 1, "bones": {"arm": {"position": [[0, 1, 2]]}}}}})");
    }

    // The members are put into the JSON object after output, so they need no comma at either end.
    SkeletonData bakeWith(const std::string& members)
    {
        write("art/unit.rig.json", R"({"output": "unit", )" + members + "}");
        const BakedRig rig = bakeRig(path("art/unit.rig.json"));
        return {rig.skeleton, rig.atlas};
    }
};

TEST_F(Rigs, PartsAreCutToTheirInkRoundTheJoint)
{
    const SkeletonData data = bakeWith(R"("extends": "base/biped.rig.json", "resolution": 2,
        "animations": {"idle": {"slots": {"arm": {"attachment": [[0, "echo"]]}}}})");
    platform::SkeletonPose pose(data);

    // The stroke adds one unit on every side and the clear pixel half of one.
    EXPECT_EQ(pose.slots()[0].attachment->bounds, (Rect{-1.5f, -21.5f, 13, 23}));
    // Resolution 2 gives two pixels to the unit: 13 by 23 becomes 26 by 46.
    EXPECT_EQ(pose.slots()[0].attachment->region->size(), (platform::Size{26, 46}));
    pose.set(data.findAnimation("idle"), 0);
    EXPECT_EQ(pose.slots()[0].attachment->bounds, (Rect{-0.5f, -10.5f, 211, 11}));
}

TEST_F(Rigs, MergeTheirBasesAndScaleAllButTheBoxes)
{
    // Both files extend the same base. Though busy comes later, the y of 7 it inherits must not
    // undo the 10 that tall sets.
    write("art/tall.rig.json", R"({"extends": "base/biped.rig.json", "bones": [{"name": "arm", "y": 10}]})");
    write("art/busy.rig.json", R"({"extends": "base/biped.rig.json", "animations": {"idle": null}})");
    // The arm is listed before hip, its new parent, so bones may come in any order.
    const SkeletonData data = bakeWith(R"("extends": ["tall.rig.json", "busy.rig.json"], "scale": 3, "resolution": 1,
        "bones": [{"name": "arm", "parent": "hip"}, {"name": "hip", "parent": "root", "x": 100}])");
    // A null in busy.rig.json removes idle, even though tall brings it in as well.
    ASSERT_THAT(data.animations(), ElementsAre(Field(&SkeletonData::Animation::name, "wave")));

    platform::SkeletonPose pose(data);
    pose.set(data.findAnimation("wave"), 0);
    EXPECT_EQ(pose.slots()[0].transform * platform::Vec2{}, (platform::Vec2{3 * (100 + 5 + 1), 3 * (10 + 2)}));
    // The arm's ink is 10 plus a stroke of 2, scaled by 3; the clear pixel on each side is one
    // unit at resolution 1 and is not scaled.
    EXPECT_EQ(pose.slots()[0].attachment->bounds.width, 3 * 12 + 2);
    const SkeletonData::Attachment& box = *pose.slots().at(data.findSlot("Body_Box").value()).attachment;
    EXPECT_EQ(box.bounds, (Rect{-4, 0, 8, 30}));
    EXPECT_FALSE(box.region);
}

TEST_F(Rigs, AMistakeIsReportedWithItsFileAndItsName)
{
    // A slot given as a bare name also takes the bone of that name, hence the unknown bone echo.
    // The case of a rig that extends itself writes that key a second time.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("slots": [{"name": "arm", "attachment": "claw"}])", "claw"},
        {R"("slots": [{"name": "arm", "attachment": "blank"}])", "draws nothing"},
        {R"("slots": ["echo"])", "unknown bone \"echo\""},
        {R"("bones": [{"name": "arm", "parent": "torso"}])", "torso"},
        {R"("animations": {"idle": {"slots": {"hat": {}}}})", "idle: unknown slot \"hat\""},
        {R"("animations": {"idle": {"bones": {"arm": {"rotation": [[0, 0, "bounce"]]}}}})", "bounce"},
        {R"("extends": "unit.rig.json")", "extends itself"},
        {R"("scale": 0)", "scale"},
        {"\n,", "line 2"},
    };
    for (const auto& [members, fault] : cases) {
        write("art/unit.rig.json", R"({"output": "unit", "extends": "base/biped.rig.json", )" + members + "}");
        EXPECT_THAT(bake().faults, ElementsAre(AllOf(HasSubstr("unit.rig.json"), HasSubstr(fault)))) << members;
    }
}

} // namespace
} // namespace bake
