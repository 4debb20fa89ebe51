/*
 * Drives the world map screen through taps, notifications and a clock the tests can set, then
 * checks both what is on screen and what the saved progress holds. A test usually writes the
 * progress first and opens the map afterwards, because the buttons, markers and popups follow from
 * what was stored at that moment. Later changes to the totals reach an open map through a
 * notification. Popups slide in, so time is advanced before one is looked for or measured.
 */
#include "interface/LevelTutorial.h"
#include "platform/draw/Label.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "screens/DailyBonus.h"
#include "screens/Dailyquest.h"
#include "screens/MinMapSelectLayer.h"
#include "screens/SettingLayer.h"
#include "screens/ShopLayer.h"
#include "screens/SkillUpLayer.h"
#include "screens/TaiTaiUpLayer.h"
#include "screens/TiliAddLayer.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/LoginDays.h"
#include "services/Notifications.h"
#include "tests/screens/ScreensTest.h"

using namespace platform;
using support::findPicture;
using support::findText;

namespace {

class WorldMapTest : public ScreensTest {
protected:
    WorldMapTest() { settleIn(); }

    // Finds a land's button by its tag. A tag alone could also match a button inside a popup, so
    // the parent has to be the map scene itself. Gives null when no direct child of the map
    // carries the tag.
    Button* land(int landId)
    {
        for (Button* button : support::findAll<Button>()) {
            if (button->getTag() == landId && button->getParent() == top<MapSelectScene>()) {
                return button;
            }
        }
        return nullptr;
    }

    // Finds the marker sprite anywhere below the button of that name. A hidden marker is returned
    // too, so callers ask isVisible() and do not take a non-null result as a sign that it shows.
    Node* alertOn(std::string_view buttonName)
    {
        for (Button* button : support::findAll<Button>()) {
            if (button->getName() != buttonName) {
                continue;
            }
            for (Sprite* sprite : support::findAll<Sprite>(button)) {
                if (sprite->getPicture()->name == "tanhao.png") {
                    return sprite;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(WorldMapTest, AFirstStartShowsTheShopButtonAloneAndTheLandHintUntilTheFirstLandTap)
{
    // With this flag set the map opens with its land hint. Levels 2 and 3 are passed as well, so
    // the missing skill and titan buttons are due to the pending hint and not to a lack of
    // progress; the end of the test opens both with the same levels.
    progress().saveTutorial(TUTORIAL_LAND_SELECT, true);
    progress().savePassLevelByMode(MODE_NORMAL, 2, true);
    progress().savePassLevelByMode(MODE_NORMAL, 3, true);
    openMap();
    EXPECT_TRUE(top<LevelTutorial>());
    EXPECT_TRUE(findPicture("btn_shop_0.png"));
    EXPECT_FALSE(findPicture("btn_skill_0.png"));
    EXPECT_FALSE(findPicture("btn_taitan_0.png"));

    tap(land(1));
    advance(kSlideSeconds);
    EXPECT_TRUE(top<MinMapSelectLayer>());
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_LAND_SELECT));
    EXPECT_EQ(count<LevelTutorial>(), 0);
    closeTop();
    // The flag is raised again behind the open map's back. The first tap already removed the hint,
    // so a second tap must leave the flag alone: it is cleared together with a hint, not by each
    // land tap.
    progress().saveTutorial(TUTORIAL_LAND_SELECT, true);
    tap(land(1));
    advance(kSlideSeconds);
    EXPECT_TRUE(top<MinMapSelectLayer>());
    EXPECT_TRUE(progress().getTutorial(TUTORIAL_LAND_SELECT)) << "the hint, once gone, is forgotten";

    // The buttons are chosen when the map opens, so it is opened anew once the flag is down.
    progress().saveTutorial(TUTORIAL_LAND_SELECT, false);
    openMap();
    EXPECT_TRUE(findPicture("btn_skill_0.png"));
    EXPECT_TRUE(findPicture("btn_taitan_0.png"));
}

TEST_F(WorldMapTest, ALandOpensWithItsFirstNormalLevel)
{
    // Normal level 6 is the first of land 2 and opens it. Level 11 would do the same for land 3,
    // but it is saved for the difficult mode, which must not count.
    progress().savePassLevelByMode(MODE_NORMAL, 6, true);
    progress().savePassLevelByMode(MODE_DIFFICULT, 11, true);
    openMap();
    EXPECT_TRUE(land(1)->isEnabled());
    EXPECT_TRUE(land(2)->isEnabled());
    EXPECT_FALSE(land(3)->isEnabled()) << "only normal levels open lands";
    EXPECT_FALSE(land(4)->isEnabled());
    // A disabled button has to swallow the tap as well as look closed, so the level list must not
    // appear even after the slide time.
    tap(land(3));
    advance(kSlideSeconds);
    EXPECT_FALSE(top<MinMapSelectLayer>());
}

TEST_F(WorldMapTest, CoinsAreCappedOnTheirPlateAndStarsAreNot)
{
    // 999999 is the last amount written out in full and 1000000 the first to be cut to "999999+".
    // Two billion still fits a 32-bit int and gives the same text.
    const std::pair<int, const char*> cases[] = {{999999, "999999"}, {1000000, "999999+"}, {2000000000, "999999+"}};
    // The star total lies above the coin limit on purpose: a cap applied to both plates would turn
    // it into "999999+".
    progress().saveStarCount(1234567);
    for (const auto& [coins, shown] : cases) {
        progress().saveJinbiCount(coins);
        openMap();
        EXPECT_TRUE(findText(shown)) << coins;
        EXPECT_TRUE(findText("1234567"));
    }
}

TEST_F(WorldMapTest, TheMarkersShowWhatCanBeAffordedAndFollowTheTotals)
{
    progress().savePassLevelByMode(MODE_NORMAL, 2, true);
    progress().savePassLevelByMode(MODE_NORMAL, 3, true);
    progress().saveJinbiCount(0);
    progress().saveStarCount(0);
    // Buys all nine upgrades, so that later on no number of stars can light the skill marker until
    // one purchase is taken back.
    for (const int skill : {50001, 50002, 50003, 50004, 50005, 50006, 50007, 50008, 50009}) {
        progress().saveSkillPurchaseById(skill, 1);
    }
    openMap();
    EXPECT_FALSE(alertOn("playerBtn")->isVisible());
    EXPECT_FALSE(alertOn("skillBtn")->isVisible());

    // The other three titans are bought here, which leaves the marker to depend on level-up prices
    // instead of on a titan still for sale.
    for (const int titan : {ROLE_LAVA, ROLE_FROST, ROLE_MECH}) {
        progress().savePlayerRolePurchase(titan, true);
    }
    // Level 500 makes these three dearer than ROLE_MECH, so the mech's price is the lowest and
    // alone decides when the marker appears.
    for (const int dearer : {ROLE_GIANT, ROLE_LAVA, ROLE_FROST}) {
        progress().savePlayerRoleLevel(dearer, 500);
    }
    // The price is asked of the titan screen itself, so the two checks sit exactly one coin below
    // it and exactly on it, whatever the tables say.
    const int mechCost = TaiTaiUpLayer::levelUpCost(ROLE_MECH);
    progress().saveJinbiCount(mechCost - 1);
    // The map stays open here; the notification is what makes it compare the saved totals with the
    // prices again.
    notify(notice::kTotalsChanged);
    EXPECT_FALSE(alertOn("playerBtn")->isVisible());
    progress().saveJinbiCount(mechCost);
    notify(notice::kTotalsChanged);
    EXPECT_TRUE(alertOn("playerBtn")->isVisible()) << "priced at the stored level plus 15";

    progress().saveStarCount(1000);
    notify(notice::kTotalsChanged);
    EXPECT_FALSE(alertOn("skillBtn")->isVisible()) << "every upgrade bought";
    // One upgrade goes back to unbought while the 1000 stars stay, so the marker now has something
    // to point at.
    progress().saveSkillPurchaseById(50009, 0);
    notify(notice::kTotalsChanged);
    EXPECT_TRUE(alertOn("skillBtn")->isVisible());
}

TEST_F(WorldMapTest, ButtonsOpenTheirPopupsAndEndTheirHints)
{
    progress().savePassLevelByMode(MODE_NORMAL, 2, true);
    progress().savePassLevelByMode(MODE_NORMAL, 3, true);
    progress().saveTutorial(TUTORIAL_TITAN_BUTTON, true);
    progress().saveTutorial(TUTORIAL_SKILL_BUTTON, true);
    openMap();
    // One pointing hand for each of the two pending button hints.
    EXPECT_EQ(support::findPictures("tutorial/shou.json").size(), 2u);

    // One button with the test for its popup and the number of click sounds a tap on it plays.
    struct Opening {
        std::string_view button;
        std::function<bool()> opened;
        int clicks;
    };
    const Opening cases[] = {
        {"shopBtn", [] { return top<ShopLayer>() != nullptr; }, 1},
        {"skillBtn", [] { return top<SkillUpLayer>() != nullptr; }, 1},
        {"playerBtn", [] { return top<TaiTaiUpLayer>() != nullptr; }, 1},
        {"denglu", [] { return top<DailyBonus>() != nullptr; }, 0},
        {"renwu", [] { return top<Dailyquest>() != nullptr; }, 0},
    };
    for (const Opening& c : cases) {
        // Called before the tap, so that the sound count covers this tap alone; otherwise the
        // second row would already hear two.
        clicks();
        tapNamed(c.button);
        EXPECT_TRUE(c.opened()) << c.button;
        EXPECT_EQ(audio().timesHeard("sound/button.mp3"), c.clicks) << c.button;
        // The popup must go before the next round, since opened() looks at what lies on top.
        closeTop();
    }
    // Opening the skill and titan popups in the loop cleared both flags, and the hands left the
    // map without its being opened again.
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_TITAN_BUTTON));
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_SKILL_BUTTON));
    EXPECT_EQ(support::findPictures("tutorial/shou.json").size(), 0u);

    tapPicture("btn_set_0.png");
    advance(kSlideSeconds);
    EXPECT_TRUE(top<SettingLayer>());
}

TEST_F(WorldMapTest, OnANewDayTheQuestsStartAgainAndBothDailyPopupsOpenTheQuestsOnTop)
{
    // The stored day is a number of the form yyyymmdd, so 20250309 is 9 March 2025. The rows cover
    // the next day, the turn of a year, and the same day and month one year later, which a
    // comparison without the year would take for today.
    const struct {
        int seen;
        int year, month, day;
    } days[] = {{20250309, 2025, 3, 10}, {20241231, 2025, 1, 1}, {20240310, 2025, 3, 10}};
    for (const auto& [seen, year, month, day] : days) {
        openEmptyScene(); // the gift popup stores the day as it goes
        clock().set(year, month, day);
        progress().saveDengluDate(seen);
        progress().saveDaliyQuest(QUEST_LEARN_SKILL, 1);
        progress().saveDaliyQuestAward(QUEST_CLEAR_LEVEL, true);
        openMap();
        EXPECT_EQ(progress().getDaliyQuest(QUEST_LEARN_SKILL), 0) << seen << " to " << login::today();
        EXPECT_FALSE(progress().getDaliyQuestAward(QUEST_CLEAR_LEVEL));
        EXPECT_FALSE(progress().getDayliyLingquState());
        EXPECT_TRUE(top<DailyBonus>());
    }

    // The loop left 10 March 2025 stored, so this opening falls on the same day. The quest count
    // of 1 must survive, though both popups still come up.
    progress().saveDaliyQuest(QUEST_LEARN_SKILL, 1);
    openMap();
    // Later children are drawn over earlier ones, so the last child is the popup on top and the
    // one before it lies beneath.
    const auto popups = top<MapSelectScene>()->getChildren();
    ASSERT_TRUE(dynamic_cast<Dailyquest*>(popups.back().get())) << "the quests lie over the gift";
    EXPECT_TRUE(dynamic_cast<DailyBonus*>(popups[popups.size() - 2].get()));
    EXPECT_EQ(progress().getDaliyQuest(QUEST_LEARN_SKILL), 1) << "the same day keeps its progress";
}

TEST_F(WorldMapTest, EnteringABattleNeedsStaminaUnlessItIsUnlimited)
{
    progress().saveTiliCount(0);
    // Stores the present as the last saved time, so that no time has passed for the map to reckon
    // with while stamina stands at 0.
    progress().saveSystemTime(static_cast<long>(MapSelectScene::getcurrTime()));
    openMap();
    notify(notice::kEnterBattle);
    advance(2);
    EXPECT_TRUE(top<TiliAddLayer>());
    EXPECT_TRUE(top<MapSelectScene>());

    progress().saveTiliWuxianState(true);
    notify(notice::kEnterBattle);
    EXPECT_TRUE(findPicture("tili_0.png"));
    // The map is still there after 1.05 seconds and gone after 1.25, which pins the change of
    // scene between the two.
    advance(1.05);
    EXPECT_TRUE(top<MapSelectScene>()) << "the loading screen follows a moment after the flight";
    advance(0.2);
    EXPECT_FALSE(top<MapSelectScene>());
    EXPECT_EQ(progress().getTiliCount(), 0) << "the win screen spends stamina, not the map";
}

TEST_F(WorldMapTest, ASecondRefreshWithNothingChangedLeavesTheLabelsAsTheyWere)
{
    progress().saveJinbiCount(1500);
    progress().saveStarCount(7);
    openMap();
    // The complete list of shown texts is compared, so a label added twice would be noticed as
    // well as one with a changed number.
    const auto before = support::shownTexts();
    notify(notice::kTotalsChanged);
    notify(notice::kTotalsChanged);
    EXPECT_EQ(support::shownTexts(), before);
}

} // namespace

// Tells whether two boxes share some area. The comparisons are strict, so boxes that merely touch
// do not count: one from x 0 to 10 and one from 10 to 20 are apart.
static bool overlap(const Rect& a, const Rect& b)
{
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

TEST_F(WorldMapTest, NoChainOfAHangingPopupComesDownThroughAPlusButtonOfTheCounters)
{
    // Functions instead of ready popups, so that each one is opened in its own turn of the loop.
    const std::vector<std::pair<const char*, std::function<Node*()>>> popups{
        {"shop", [&] { return openOverMap<ShopLayer>(); }},
        {"quests", [&] { return openOverMap<Dailyquest>(); }},
        {"login gift", [&] { return openOverMap<DailyBonus>(); }},
        {"stamina shop", [&] { return openOverMap<TiliAddLayer>(); }},
        {"titans", [&] { return openOverMap<TaiTaiUpLayer>(); }},
        {"settings", [&] { return openOverMap<SettingLayer>(); }},
    };
    for (const auto& [what, open] : popups) {
        Node* popup = open();
        // Measured only after the slide, when the chains hang where the player sees them.
        advance(kSlideSeconds);
        const std::vector<Node*> links = support::findPictures("liantiao.png", popup);
        // Without a chain the loops below would compare nothing and pass, so an empty list ends
        // the test.
        ASSERT_FALSE(links.empty()) << what;
        for (Node* plus : support::findPictures("btn_add_0.png", top<MapSelectScene>())) {
            for (const Node* link : links) {
                EXPECT_FALSE(overlap(sceneBox(*link), sceneBox(*plus)))
                    << what << ": a chain at x " << sceneBox(*link).center().x << " runs through the plus button at "
                    << sceneBox(*plus).center().x;
            }
        }
    }
}
