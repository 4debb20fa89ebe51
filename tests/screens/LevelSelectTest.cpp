/*
 * Opens the level select over the map and checks which levels each mode offers, what entering
 * stores, and when the hints end. Tests save their progress before openLand, because the popup
 * picks its mode, level and hints as it opens. icons() then reads the land's five buttons back as
 * a string, and tapMode switches between the modes.
 */
#include "interface/LevelTutorial.h"
#include "platform/widgets/Toggle.h"
#include "screens/MinMapSelectLayer.h"
#include "services/Ids.h"
#include "services/Notifications.h"
#include "tests/screens/ScreensTest.h"

using namespace platform;
using support::findPicture;
using support::findText;

namespace {

class LevelSelectTest : public ScreensTest {
protected:
    LevelSelectTest() { settleIn(); }

    MinMapSelectLayer* openLand(int landId) { return openOverMap<MinMapSelectLayer>(landId); }

    /// The level icons as they are now: O open, - closed; * marks the selected one.
    std::string icons(int landId)
    {
        std::string shown;
        // Null when no light is shown; the string then has no star.
        const Node* light = findPicture("light_effect.png", top<MinMapSelectLayer>());
        // Five levels to a land, numbered through: land 2 covers 6 to 10. Searching level by level
        // gives the string this order, whatever the order of the buttons in the tree.
        for (int levelId = (landId - 1) * 5 + 1; levelId <= landId * 5; ++levelId) {
            for (Button* button : support::findAll<Button>(top<MinMapSelectLayer>())) {
                if (button->getTag() != levelId) {
                    continue;
                }
                shown += button->isEnabled() ? 'O' : '-';
                // The light sits exactly 25 below the middle of the selected button, and this
                // position is all that ties the two together.
                if (light && light->getPosition() == button->getPosition() - Vec2{0, 25}) {
                    shown += '*';
                }
            }
        }
        return shown;
    }

    void tapMode(int mode)
    {
        // The mode is used as a place in the row of toggles, counted from 1, so the MODE_ values
        // must follow that order. A mode beyond the last toggle taps nothing and reports nothing.
        int index = 0;
        for (Toggle* toggle : support::findAll<Toggle>(top<MinMapSelectLayer>())) {
            if (++index == mode) {
                tap(toggle);
            }
        }
    }
};

TEST_F(LevelSelectTest, TheIconsShowTheOpenLevelsOfTheModeAndSelectTheLast)
{
    // Level 1 needs no entry of its own: it shows as open with only level 2 saved.
    progress().savePassLevelByMode(MODE_NORMAL, 2, true);
    progress().saveStarCountByMode(MODE_NORMAL, 1, 2);
    openLand(1);
    EXPECT_EQ(icons(1), "OO*---");
    // The two stars saved for level 1; the six backgrounds fit three places on each of the two
    // open levels.
    EXPECT_EQ(support::findPictures("star2.png").size(), 2u);
    EXPECT_EQ(support::findPictures("starbg.png").size(), 6u);
    EXPECT_TRUE(findText("溪畔双桥")) << "the title of level 2";

    tapMode(MODE_DIFFICULT);
    EXPECT_EQ(icons(1), "-----") << "nothing open: the first is selected and the light hides";
    EXPECT_FALSE(findPicture("light_effect.png"));
    clicks();
    tapText("进入游戏");
    // Entering a closed level brings up this message, that the mode is not unlocked yet.
    EXPECT_TRUE(findText("该模式还没解锁！"));
}

TEST_F(LevelSelectTest, OpeningClicksOnceAndAModeTapTwice)
{
    openLand(1);
    EXPECT_EQ(audio().timesHeard("sound/button.mp3"), 1);
    clicks();
    tapMode(MODE_HELL);
    EXPECT_EQ(audio().timesHeard("sound/button.mp3"), 2);
}

TEST_F(LevelSelectTest, EnteringStoresTheLevelAndModeAndAsksTheMapOnce)
{
    progress().saveCurrentSelectMode(MODE_DIFFICULT);
    progress().savePassLevelByMode(MODE_DIFFICULT, 6, true);
    progress().savePassLevelByMode(MODE_DIFFICULT, 7, true);
    // True means that the hint is still to be shown; the popup sets it to false when the hint
    // ends.
    progress().saveTutorial(TUTORIAL_ENTER_BATTLE, true);
    MinMapSelectLayer* popup = openLand(2);
    EXPECT_EQ(icons(2), "OO*---") << "it opens on the mode of the last battle";
    ASSERT_TRUE(support::find<LevelTutorial>(popup));

    tapText("进入游戏");
    // Level 7 was never tapped: it is the last open level of the land, selected on opening.
    EXPECT_EQ(progress().getCurrentSelectLevel(), 7);
    EXPECT_EQ(progress().getCurrentSelectMode(), MODE_DIFFICULT);
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_ENTER_BATTLE));
    EXPECT_FALSE(support::find<LevelTutorial>(popup));
    EXPECT_EQ(support::findPictures("tili_0.png").size(), 1u) << "the map starts the flight to the battle";

    // Set again by hand to show that the popup clears the flag only together with a hint on
    // screen. The second press finds none and leaves the flag true.
    progress().saveTutorial(TUTORIAL_ENTER_BATTLE, true);
    tapText("进入游戏");
    EXPECT_TRUE(progress().getTutorial(TUTORIAL_ENTER_BATTLE)) << "the hint, once gone, is forgotten";
    EXPECT_EQ(support::findPictures("tili_0.png").size(), 2u) << "each press asks the map";
}

TEST_F(LevelSelectTest, TheModeHintShowsAfterNormalLevelFourAndEndsOnlyWithTheDifficultMode)
{
    progress().saveTutorial(TUTORIAL_MODE_SELECT, true);
    openLand(1);
    // The flag alone does not bring the hint; normal level 4 must be open too.
    EXPECT_FALSE(support::find<LevelTutorial>(top<MinMapSelectLayer>()));
    closeTop();

    progress().savePassLevelByMode(MODE_NORMAL, 4, true);
    // Saved once more, so that the result does not depend on what the first opening did to the
    // flag.
    progress().saveTutorial(TUTORIAL_MODE_SELECT, true);
    openLand(1);
    ASSERT_TRUE(support::find<LevelTutorial>(top<MinMapSelectLayer>()));
    // Going to another mode and back leaves the hint in place, as only the difficult mode answers
    // it.
    tapMode(MODE_HELL);
    tapMode(MODE_NORMAL);
    EXPECT_TRUE(support::find<LevelTutorial>(top<MinMapSelectLayer>()));
    tapMode(MODE_DIFFICULT);
    EXPECT_FALSE(support::find<LevelTutorial>(top<MinMapSelectLayer>()));
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_MODE_SELECT));
    progress().saveTutorial(TUTORIAL_MODE_SELECT, true);
    // Leaving first makes the next tap a real change to the difficult mode, which still must not
    // touch the flag.
    tapMode(MODE_NORMAL);
    tapMode(MODE_DIFFICULT);
    EXPECT_TRUE(progress().getTutorial(TUTORIAL_MODE_SELECT)) << "the hint, once gone, is forgotten";
}

} // namespace
