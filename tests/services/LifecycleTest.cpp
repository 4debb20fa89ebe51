/*
 * Drives the game through launch, background, foreground and quit against a settable clock, then
 * inspects the stage, the display and the stored progress. The day stamps tell the steps apart: a
 * launch sets the current day, a quit sets the last one, and a trip to the background changes
 * neither. A second fixture launches with a view that is already open.
 */
#include "screens/StoryLayer.h"
#include "services/PlayerDateCenter.h"
#include "tests/support/GameTest.h"

using platform::stage;
using support::find;

namespace {

class LifecycleTest : public support::GameTest {
protected:
    static PlayerDateCenter& progress() { return *PlayerDateCenter::getInstance(); }
};

TEST_F(LifecycleTest, ALaunchStampsTheDayOpensTheViewAndShowsTheStory)
{
    // The stamp is the day of the year counted from zero, without the year: 31 December is 364 in
    // 2027 but 365 in 2028, a leap year.
    const struct {
        int year;
        int month;
        int day;
        int stamp;
    } days[] = {{2027, 1, 1, 0}, {2028, 12, 31, 365}, {2027, 12, 31, 364}};
    for (const auto& each : days) {
        clock().set(each.year, each.month, each.day);
        launch();
        EXPECT_EQ(progress().getCurrentDengluDay(), each.stamp) << each.year << "-" << each.month << "-" << each.day;
    }
    EXPECT_EQ(recordingDisplay().title(), "My Game");
    EXPECT_EQ(recordingDisplay().frameSize(), (platform::Size{1408, 768}));
    EXPECT_EQ(stage().visibleSize(), (platform::Size{1408, 768}));
    EXPECT_TRUE(stage().showsFrameRate());
    EXPECT_FLOAT_EQ(stage().frameInterval(), 1.0f / 60);
    for (const char* sound : {"sound/battle_bg_0.mp3", "sound/battle_bg_1.mp3", "sound/boss_bg.mp3", "sound/menubg.mp3",
                              "sound/button.mp3"}) {
        EXPECT_TRUE(audio().isLoaded(sound)) << sound;
    }
    EXPECT_NE(find<StoryLayer>(), nullptr);
}

TEST_F(LifecycleTest, TheBackgroundHoldsTheGameWithoutSavingOrRestartingIt)
{
    clock().set(2027, 3, 1);
    launch();
    const StoryLayer* story = find<StoryLayer>();
    application().enterBackground();
    EXPECT_FALSE(stage().isAnimating());

    // The date moves on while the game is held, so a second stamp would show: 1 March is 31 + 28 =
    // 59, and 2 March would read 60.
    clock().set(2027, 3, 2);
    application().enterForeground();
    EXPECT_TRUE(stage().isAnimating());
    EXPECT_EQ(find<StoryLayer>(), story);
    EXPECT_EQ(progress().getCurrentDengluDay(), 59);
    EXPECT_EQ(progress().getLastDengluDay(), 0);
}

TEST_F(LifecycleTest, TheEndStampsTheDayAndClearsTheFirstGameFlag)
{
    clock().set(2027, 2, 1);
    launch();
    // Set beforehand so that the quit has something to clear; the check below also falls back to
    // true, so a missing key would fail it.
    progress().saveFirstGame(true);
    clock().set(2027, 2, 3);
    quit();
    EXPECT_FALSE(store().getBool("FirestGame", true));
    // 3 February is 31 + 2 = 33, written at the end, while the current day keeps the launch's 31.
    EXPECT_EQ(store().getInt("LastDengluDay"), 33);
    EXPECT_EQ(store().getInt("CurrentDengluDay"), 31);
}

/// A phone's shell, which has made its view before the game starts.
struct SuppliedView {
    SuppliedView() { view.open("shell", {1600, 900}, {}); }

    support::RecordingDisplay view;
};

// The base order matters: SuppliedView comes first, so the view is built and open before GameTest
// receives its address, and it is destroyed after GameTest.
class SuppliedViewTest : protected SuppliedView, public support::GameTest {
protected:
    SuppliedViewTest() : support::GameTest(&view) {}
};

TEST_F(SuppliedViewTest, ASuppliedViewKeepsItsFrameAndTheDesignHeightFillsIt)
{
    launch();
    EXPECT_EQ(view.title(), "shell");
    EXPECT_EQ(view.frameSize(), (platform::Size{1600, 900}));
    // The height stays at 768 and the width follows the frame: 1600 * 768 / 900 = 1365.3, cut to
    // 1365.
    EXPECT_EQ(stage().visibleSize(), (platform::Size{1365, 768}));
}

} // namespace
