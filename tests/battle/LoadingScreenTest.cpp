/*
 * Steps the loading screen frame by frame and checks its timetable, its stacking and its monster.
 * The timing test counts frames against the sounds loaded so far and the bar's percentage, up to
 * the moment the battle layer appears. The other two look at the nodes on the screen, and reseed
 * the random generator where a choice has to be covered in full.
 */
#include "battle/BattleLayer.h"
#include "battle/ProgressLayer.h"
#include "platform/core/Format.h"
#include "platform/draw/Graphics.h"
#include "platform/draw/ProgressBar.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/AnimationManager.h"
#include "services/PlayerDateCenter.h"
#include "services/ResourceManager.h"
#include "services/SceneManager.h"
#include "tests/battle/FieldTest.h"

#include <cstdlib>
#include <map>
#include <set>

using namespace platform;
using support::find;

namespace {

/// Entered from the world map, whose sheet holds the bar.
class LoadingScreenTest : public FieldTest {
protected:
    LoadingScreenTest()
    {
        ResourceManager::getInstance()->loadAllResource();
        stage().graphics().loadSheet("worldmap/worldmap.plist");
    }
};

constexpr int kSteps = 6; ///< A tenth of a second.

TEST_F(LoadingScreenTest, ItLoadsASoundATenthOfASecondAndOpensTheBattleOnceHalfASecondAfterTheLast)
{
    SceneManager::getInstance()->replaceScene(SCENE_LOADING);
    const auto* bar = dynamic_cast<const ProgressBar*>(support::findPicture("loadingbar.png"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPosition(), (Vec2{704, 100}));
    // The bar opens at 0.01 and then shows the share loaded before the current sound: 0 at the
    // first of 45, 100/45 at the second, 4300/45 at the 44th. The last one shows 99.9, not
    // 4400/45.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.01f);

    // Halfway between the loading steps.
    step(kSteps / 2);
    EXPECT_FALSE(audio().isLoaded("sound/battle_end.mp3"));
    step(kSteps);
    EXPECT_TRUE(audio().isLoaded("sound/battle_end.mp3"));
    EXPECT_FALSE(audio().isLoaded("sound/battle_start.mp3"));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    step(kSteps);
    EXPECT_TRUE(audio().isLoaded("sound/battle_start.mp3"));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100.0f / 45);
    step(42 * kSteps);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 4300.0f / 45);
    EXPECT_FALSE(audio().isLoaded("sound/mapsprite_30011.mp3"));

    step(kSteps);
    for (const char* last : {"sound/combos_4.mp3", "sound/mapsprite_30003.mp3", "sound/mapsprite_30011.mp3"}) {
        EXPECT_TRUE(audio().isLoaded(last)) << last;
    }
    EXPECT_FLOAT_EQ(bar->getPercentage(), 99.9f);
    // The 45th sound loads at frame 270 and the checks above run at frame 273. These 24 frames
    // lead to 297, which is 27 after the last load and short of the 30 in half a second; six more
    // lead to 303, just past it.
    step(4 * kSteps);
    EXPECT_EQ(find<BattleLayer>(), nullptr);
    step(kSteps);
    const BattleLayer* battle = find<BattleLayer>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(find<ProgressLayer>(), nullptr);
    // A second request would put another battle layer in place of this one, and the pointers would
    // differ.
    advance(2);
    EXPECT_EQ(find<BattleLayer>(), battle) << "asked for once";
}

TEST_F(LoadingScreenTest, TheGroundOfTheLevelBeingEnteredCoversTheScreenBehindTheBarAndItsTrack)
{
    for (const int level : {3, 17}) {
        PlayerDateCenter::getInstance()->saveCurrentSelectLevel(level);
        SceneManager::getInstance()->replaceScene(SCENE_LOADING);
        step();
        const Node* bar = support::findPicture("loadingbar.png");
        const Node* track = support::findPicture("loadingbar_bg.png");
        const Node* ground = support::findPicture(format("map/ground/%d.jpg", level));
        ASSERT_TRUE(bar && track && ground) << "level " << level;
        EXPECT_EQ(track->getPosition(), bar->getPosition());
        EXPECT_GT(track->getContentSize().width, bar->getContentSize().width);
        EXPECT_LT(track->getZOrder(), bar->getZOrder());
        EXPECT_LT(ground->getZOrder(), track->getZOrder());
        const Rect covered = Rect::around(ground->getPosition(), ground->getContentSize());
        // Two opposite corners are enough, since an upright rectangle that holds both holds the
        // whole screen.
        EXPECT_TRUE(covered.contains({0, 0}) && covered.contains({1408, 768})) << "level " << level;
    }
}

TEST_F(LoadingScreenTest, OneOfTheFirstTenKindsAttacksEveryOneAndAHalfSecondsAndIdlesBetween)
{
    std::map<std::string, int> kinds;
    for (int id = 10001; id <= 10010; ++id) {
        // Keyed by skeleton path, to tell a shown monster's id from its path. Two ids with one
        // path would share an entry, and the count of ten below would fail.
        kinds[AnimationManager::getInstance()->getMonsterSkeletonAnimationById(id)->getPath()] = id;
    }
    std::set<int> shown;
    for (int seed = 0; seed < 60; ++seed) {
        std::srand(seed);
        const auto screen = ProgressLayer::create();
        const auto* monster = find<SkeletonAnimation>(screen.get());
        // Asserted before the lookup, since operator[] would quietly add an unknown path with id
        // 0.
        ASSERT_TRUE(kinds.contains(monster->getPath())) << monster->getPath();
        shown.insert(kinds[monster->getPath()]);
    }
    EXPECT_EQ(shown.size(), 10u);

    support::scene()->addChild(ProgressLayer::create());
    const auto* monster = find<SkeletonAnimation>();
    EXPECT_EQ(monster->getPosition(), (Vec2{704, 200}));
    EXPECT_EQ(monster->getScaleX(), 2);
    EXPECT_EQ(monster->getAnimationName(), "attack");
    int steps = 0;
    // The length of the attack is not assumed; the limit of 90 only keeps the loop from running on
    // for ever.
    for (; monster->getAnimationName() != "idle" && steps < 90; ++steps) {
        step();
    }
    // Tops the count up to 88 frames, just under the 90 of one and a half seconds: after an attack
    // of 40 frames, 48 more. The three that follow cross the mark.
    step(88 - steps);
    EXPECT_EQ(monster->getAnimationName(), "idle") << "until the next attack";
    step(3);
    EXPECT_EQ(monster->getAnimationName(), "attack");
}

} // namespace
