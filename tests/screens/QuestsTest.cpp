/*
 * Checks the daily quest list: what its rows show, how they fit the window, and what a claim pays.
 * Progress goes into the store before the list opens, and the claims are then made by dragging the
 * list and tapping a row's button. A row's state is read back from that button, which is found by
 * the quest type in its tag.
 */
#include "platform/draw/Label.h"
#include "platform/widgets/ScrollView.h"
#include "screens/Dailyquest.h"
#include "services/Ids.h"
#include "tests/screens/ScreensTest.h"

using namespace platform;
using support::findPicture;
using support::findText;

namespace {

class QuestsTest : public ScreensTest {
protected:
    QuestsTest() { settleIn(); }

    /// The map opens the quests by itself when one can be claimed.
    Dailyquest* open()
    {
        openMap();
        if (!top<Dailyquest>()) {
            // Only reached when the map left the list closed; adding it regardless would put two
            // lists on the map.
            top<MapSelectScene>()->addChild(Dailyquest::create(), 1000);
            advance(kSlideSeconds);
        }
        return top<Dailyquest>();
    }

    /// The last rows lie below the list's window.
    void claim(int type)
    {
        const Vec2 middle = support::centerOf(*support::find<ScrollView>(top<Dailyquest>()));
        // Scene y grows upwards, so a drag of +300 moves the rows up and uncovers types 4 and 5,
        // while -300 brings the first rows back.
        drag(middle, middle + Vec2{0, type > 3 ? 300.0f : -300.0f});
        // Lets the list come to rest, since the tap is aimed at the button's place at that moment.
        advance(1);
        tap(claimOf(type));
    }

    Button* claimOf(int type)
    {
        for (Button* button : support::findAll<Button>(top<Dailyquest>())) {
            if (button->getTag() == type) {
                return button;
            }
        }
        return nullptr;
    }

    /// C claimed, O open to claim, - still to do.
    std::string rows()
    {
        std::string shown;
        for (int type = 1; type <= 5; ++type) {
            const Button* claim = claimOf(type);
            // Visibility is asked first: a hidden button means claimed, whether or not it is
            // enabled.
            shown += !claim->isVisible() ? 'C' : claim->isEnabled() ? 'O' : '-';
        }
        return shown;
    }
};

TEST_F(QuestsTest, RowsShowTheirProgressUpToTheTargetAndWhetherTheyCanBeClaimed)
{
    progress().saveDaliyQuest(QUEST_UPGRADE_ROLE, 2);
    progress().saveDaliyQuest(QUEST_CLEAR_LEVEL, 5);
    progress().saveDaliyQuest(QUEST_LEARN_SKILL, 3);
    progress().saveDaliyQuest(QUEST_SHOP_PURCHASE, 1);
    progress().saveDaliyQuestAward(QUEST_SHOP_PURCHASE, true);
    open();
    // The stamina quest at 0 of 1 and the titan quest at 2 of 3 give the two dashes, and the shop
    // quest, stored as awarded, gives the C.
    EXPECT_EQ(rows(), "--OOC");
    for (const char* text : {"0/1", "2/3", "5/5", "1/1"}) {
        EXPECT_TRUE(findText(text, top<Dailyquest>())) << text;
    }
    // One highlight for each of the two claimable rows.
    EXPECT_EQ(support::findPictures("item_select.png").size(), 2u);
    EXPECT_EQ(support::findPictures("btn_lingqu_2.png").size(), 1u);
    claim(QUEST_BUY_STAMINA);
    EXPECT_EQ(rows(), "--OOC") << "an unfinished quest cannot be claimed";
}

TEST_F(QuestsTest, TheListShowsWholeRowsUntilItIsScrolled)
{
    open();
    const Rect window = sceneBox(*support::find<ScrollView>(top<Dailyquest>()));
    int whole = 0;
    for (const Node* row : support::findPictures("item_bg.png", top<Dailyquest>())) {
        const Rect box = sceneBox(*row);
        // A row may lie wholly inside the window or wholly below its lower edge. One that crosses
        // an edge, or lies above the window, fails.
        const bool inside = box.y >= window.y && box.maxY() <= window.maxY();
        const bool below = box.maxY() <= window.y;
        EXPECT_TRUE(inside || below) << "a row from " << box.y << " to " << box.maxY()
                                     << " is cut by the window's edge at " << window.y;
        whole += inside ? 1 : 0;
    }
    EXPECT_EQ(whole, 4);
}

TEST_F(QuestsTest, ClaimsPayTheirRewardOnceWithoutASound)
{
    progress().saveJinbiCount(10);
    progress().saveStarCount(10);
    progress().saveTiliCount(5);
    // Unlimited stamina is switched on to show that the reward is still added to the stored count.
    progress().saveTiliWuxianState(true);
    progress().savePlayerRolePurchase(ROLE_FROST, true);
    progress().savePlayerRoleLevel(ROLE_FROST, 4);
    for (int type = 1; type <= 5; ++type) {
        // Each quest is put exactly at its target, the least that opens its claim.
        progress().saveDaliyQuest(type, questTarget(type));
    }
    open();
    clicks();
    for (int type = 1; type <= 5; ++type) {
        claim(type);
        EXPECT_TRUE(progress().getDaliyQuestAward(type)) << type;
    }
    // From 10 coins, 10 stars and 5 stamina, the five claims together pay 1000 coins, 2 stars and
    // 4 stamina.
    EXPECT_EQ(progress().getJinbiCount(), 1010);
    EXPECT_EQ(progress().getStarCount(), 12);
    EXPECT_EQ(progress().getTiliCount(), 9) << "no cap, also while unlimited";
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_GIANT), 2);
    // The level reward reaches each owned titan: the giant goes from 1 to 2 and the frost titan
    // from 4 to 5.
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_FROST), 5);
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_LAVA), 1) << "not owned";
    EXPECT_EQ(rows(), "CCCCC");
    EXPECT_TRUE(findText("1010")) << "the map's counters follow";
    EXPECT_FALSE(findPicture("item_select.png"));
    closeTop();
    EXPECT_THAT(clicks(), testing::IsEmpty());

    // With nothing left to claim, the rows are read again on a new map, so the state must come
    // from the store.
    open();
    EXPECT_EQ(rows(), "CCCCC");
    // The progress text is a sibling of the claim button and has the tag 10 + type.
    const Node* progressText = claimOf(QUEST_BUY_STAMINA)->getParent()->getChildByTag(10 + QUEST_BUY_STAMINA);
    EXPECT_EQ(progressText->getColor(), (Color{255, 255, 154})) << "a claimed row keeps its look all day";
}

} // namespace
