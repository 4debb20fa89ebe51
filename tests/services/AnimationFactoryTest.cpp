/*
 * Checks how animations are put together from numbered sheet frames and how skeletons are found by
 * id. The tests write a small sheet of their own, load it into the stage's graphics and ask the
 * shared manager for animations, which look their frames up by name. Since the frames are judged
 * by name and count, the pictures themselves do not matter. Dropping the sheets between two
 * requests shows what the factory has kept for itself.
 */
#include "platform/draw/Graphics.h"
#include "services/AnimationManager.h"
#include "tests/services/ServicesTest.h"

#include <functional>
#include <numeric>

using namespace platform;

namespace {

constexpr auto kSheet = "item/numbered.plist";

class AnimationFactoryTest : public ServicesTest {
protected:
    /// Loads a sheet that holds the numbered frames, each a corner of a texture that is there anyway.
    void loadFrames(const std::vector<std::string>& names)
    {
        // All frames share the same 4 by 4 corner, as the tests tell them apart by name alone.
        std::string frames;
        for (const std::string& name : names) {
            frames += "<key>" + name +
                      "</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                      "<key>width</key><integer>4</integer><key>height</key><integer>4</integer></dict>";
        }
        writeAsset(kSheet, "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>texture</key>"
                           "<string>item.pvr.ccz</string><key>frames</key><dict>" +
                               frames + "</dict></dict></plist>");
        stage().graphics().loadSheet(kSheet);
    }

    // Builds the frame names in the order of the indices: "blood_" with {1, 2} gives "blood_1.png"
    // and "blood_2.png". A gap in the list becomes a gap in the sheet.
    static std::vector<std::string> numbered(const std::string& prefix, std::vector<int> indices)
    {
        std::vector<std::string> names;
        for (const int index : indices) {
            names.push_back(prefix + std::to_string(index) + ".png");
        }
        return names;
    }

    static std::vector<std::string> namesOf(const Animation& animation)
    {
        std::vector<std::string> names;
        for (const Picture& picture : animation.frames) {
            names.push_back(picture->name);
        }
        return names;
    }

    // The shared manager, bound once for each test. It stays usable after
    // AnimationFactory::destroy(), which the bullet test relies on.
    AnimationManager& animations = *AnimationManager::getInstance();
};

// The run an animation should take from its prefix, with first and last both included. The delay
// applies to each frame and is 0.1 seconds unless a row says otherwise.
struct Pattern {
    const char* prefix;
    std::function<Animation(AnimationManager&)> build;
    int first;
    int last;
    float delaySeconds = 0.1f;
};

TEST_F(AnimationFactoryTest, EachAnimationTakesItsRunOfNumberedFrames)
{
    // Two rows share the prefix "bisha_": one animation takes frames 1 to 2 and the other goes on
    // with 3 to 8, at a slower pace.
    const Pattern patterns[] = {
        {"coin_", [](auto& a) { return a.getCoinAnimationById(3); }, 0, 4, 0.15f},
        {"shandian_", [](auto& a) { return a.getLightningEffectAnimation(); }, 1, 4},
        {"10053_effect3_", [](auto& a) { return a.getTransferEffectAnimation(); }, 1, 5},
        {"door", [](auto& a) { return a.getTransferDoorEffectAnimation(); }, 1, 3},
        {"huoyan_", [](auto& a) { return a.getHuoyanEffectAnimation(); }, 0, 2},
        {"10082hudun_", [](auto& a) { return a.getBossHudunEffectAnimation(); }, 0, 4},
        {"shidong_idle_", [](auto& a) { return a.getShidongIdleEffectAnimation(); }, 0, 9},
        {"shidong_borth_", [](auto& a) { return a.getShidongBorthEffectAnimation(); }, 0, 9},
        {"bullet_10052_jianyu_", [](auto& a) { return a.getJianyuAnimation(); }, 0, 9},
        {"10051_effect_", [](auto& a) { return a.getElectricityEffectAnimation(); }, 0, 9},
        {"20008_effect_", [](auto& a) { return a.getYanjiangFireEffectAnimation(); }, 0, 9},
        {"90003_crit_", [](auto& a) { return a.getRoleCritEffectAnimationById(90003); }, 1, 9},
        {"hit_2_", [](auto& a) { return a.getHiteffectAnimation(2); }, 1, 9},
        {"blood_", [](auto& a) { return a.getBloodEffectAnimation(); }, 1, 9},
        {"90002_bigfire_", [](auto& a) { return a.getHuoyanQuanEffectAnimation(); }, 1, 9},
        {"yanjing_", [](auto& a) { return a.getXYJEffectAnimation(); }, 0, 9},
        {"90003_jiansu_", [](auto& a) { return a.getSpeedDownEffectAnimation(); }, 1, 9},
        {"bisha_", [](auto& a) { return a.getBishaEffect_move_Animation(); }, 1, 2},
        {"bisha_", [](auto& a) { return a.getBishaEffect_explo_Animation(); }, 3, 8, 0.15f},
        {"power_effect_", [](auto& a) { return a.getPowerEffectAnimation(); }, 1, 9, 0.05f},
        {"power2_effect_", [](auto& a) { return a.getPower2EffectAnimation(); }, 1, 9},
        {"90004_keng_", [](auto& a) { return a.getKengEffectAnimation(90004); }, 1, 9},
        {"bullet_5_", [](auto& a) { return a.getBulletAnimation(5); }, 0, 9},
    };
    std::vector<std::string> frames;
    for (const Pattern& each : patterns) {
        // Offers frames 0 to 10 for every prefix, more than any row uses. A run that starts at 1
        // or stops at 9 therefore does so by the factory's own limits, not because the sheet ran
        // out.
        const auto run = numbered(each.prefix, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        frames.insert(frames.end(), run.begin(), run.end());
    }
    loadFrames(frames);

    for (const Pattern& each : patterns) {
        const Animation animation = each.build(animations);
        // Both ends count, hence the plus one: 3 to 8 makes six indices, which iota fills with 3,
        // 4, 5, 6, 7, 8.
        std::vector<int> indices(each.last - each.first + 1);
        std::iota(indices.begin(), indices.end(), each.first);
        EXPECT_EQ(namesOf(animation), numbered(each.prefix, indices)) << each.prefix;
        EXPECT_FLOAT_EQ(animation.delay, each.delaySeconds) << each.prefix;
    }
}

TEST_F(AnimationFactoryTest, AMissingFrameIsSkippedButEndsABullet)
{
    // Frame 4 is left out. A bullet's run ends at the first gap, so frame 5 is not reached and 0
    // to 3 make four frames.
    std::vector<std::string> frames = numbered("bullet_7_", {0, 1, 2, 3, 5});
    // Here frame 3 is left out, but this run goes to 9 regardless and merely steps over the gap,
    // which leaves eight of nine.
    const auto blood = numbered("blood_", {1, 2, 4, 5, 6, 7, 8, 9});
    frames.insert(frames.end(), blood.begin(), blood.end());
    loadFrames(frames);
    EXPECT_EQ(animations.getBulletAnimation(7).frames.size(), 4u);
    EXPECT_EQ(animations.getBloodEffectAnimation().frames.size(), 8u);
}

TEST_F(AnimationFactoryTest, BulletsAreKeptForOneBattleAndHandedOutAsCopies)
{
    loadFrames(numbered("bullet_7_", {0, 1}));
    Animation bullet = animations.getBulletAnimation(7);
    // Empties the caller's own animation and then drops the sheets. Two frames on the next request
    // can then come only from what the factory kept, untouched by the caller.
    bullet.frames.clear();
    stage().graphics().dropAllSheets();
    EXPECT_EQ(animations.getBulletAnimation(7).frames.size(), 2u);

    // Destroying the factory forgets the kept bullets. The sheets are gone too, so the next
    // request finds no frame and gives an empty animation instead of failing.
    AnimationFactory::destroy();
    EXPECT_THAT(animations.getBulletAnimation(7).frames, testing::IsEmpty());
}

TEST_F(AnimationFactoryTest, EachKindOfSkeletonIsReadFromItsOwnFiles)
{
    const auto monster = animations.getMonsterSkeletonAnimationById(10001);
    const auto effect = animations.getEffectSkeletonAnimationById(100531);
    const auto unit = animations.getMapUintSkeletonAnimationById(20001);
    EXPECT_EQ(monster->getPath(), "newMonster/10001.json");
    EXPECT_EQ(effect->getPath(), "effect/100531_effect.json");
    EXPECT_EQ(unit->getPath(), "mapUint/20001.json");
    // A second request for the same monster hands out the same loaded data as the first.
    EXPECT_EQ(animations.getMonsterSkeletonAnimationById(10001)->getData(), monster->getData());
}

} // namespace
