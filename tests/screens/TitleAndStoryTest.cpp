/*
 * Follows the way from the story to the title and on to the world map, once by letting the story
 * run out and once by touching it.
 */
#include "platform/skeleton/SkeletonAnimation.h"
#include "screens/MenuScene.h"
#include "screens/StoryLayer.h"
#include "services/SceneManager.h"
#include "tests/screens/ScreensTest.h"

using namespace platform;

namespace {

using TitleAndStoryTest = ScreensTest;

TEST_F(TitleAndStoryTest, TheStoryPlaysAtAQuarterOfItsSpeedAndLeadsToTheTitle)
{
    settleIn();
    openEmptyScene();
    SceneManager::getInstance()->replaceScene(SCENE_STORY);
    step();
    auto* story = support::find<SkeletonAnimation>();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->getTimeScale(), 0.25f);
    // Nothing is tapped here, so the story has to end by itself.
    ASSERT_TRUE(stepUntil([] { return top<MenuScene>() != nullptr; }, 600));
    EXPECT_THAT(audio().effects(), testing::IsEmpty());

    SceneManager::getInstance()->replaceScene(SCENE_STORY);
    step();
    tap(Vec2{10, 10});
    EXPECT_TRUE(top<MenuScene>()) << "a touch goes straight to the title";

    tapPicture("newUI/btn_start_0.png");
    EXPECT_TRUE(top<MapSelectScene>());
    // Counted over the whole test: the touch on the story stays silent and only the start button
    // clicks.
    EXPECT_EQ(audio().timesHeard("sound/button.mp3"), 1);
}

} // namespace
