/*
 * Checks the titan screen: buying, levelling up, the layout of names and figures, and numbers at
 * the edge of int. The tests run on a fixed titan table, so that expected prices and attacks can
 * be written out. They pick a titan by its role id, press whichever of the two buttons is offered,
 * and compare the stored coins and levels with the texts and pictures shown.
 */
#include "platform/core/Format.h"
#include "platform/draw/Label.h"
#include "screens/TaiTaiUpLayer.h"
#include "services/Ids.h"
#include "services/PointingHand.h"
#include "tests/screens/ScreensTest.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

using namespace platform;
using support::findPicture;
using support::findText;

namespace {

// Must match the lava titan's price in the table that useTitanTable writes.
constexpr int kLavaPrice = 3000;
// In the order of the role ids, since it is indexed by roleId - ROLE_GIANT; the names must match
// those in the table.
constexpr std::array<const char*, 4> kNames{"绿巨人", "熔岩巨兽", "冰霜守卫", "机械终结者"};

class TitanTest : public ScreensTest {
protected:
    // The table is written before any screen opens, so that the screen under test shows its
    // figures.
    TitanTest()
    {
        useTitanTable();
        settleIn();
    }

    TaiTaiUpLayer* open() { return openOverMap<TaiTaiUpLayer>(); }
    void select(int roleId) { tapTagged(roleId, top<TaiTaiUpLayer>()); }
    // The buy caption is on screen only while the selected titan is not owned, so its presence
    // tells which button to press.
    void press() { tapNamed(findPicture("text_goumai.png") ? "buyButton" : "upButton"); }

    Node* entryOf(int roleId)
    {
        for (Button* button : support::findAll<Button>(top<TaiTaiUpLayer>())) {
            // The empty name keeps out named buttons such as those for buying and levelling up,
            // even if one had the same tag.
            if (button->getTag() == roleId && button->getName().empty()) {
                return button;
            }
        }
        return nullptr;
    }
};

TEST_F(TitanTest, ATitanIsBoughtWithExactlyItsPriceAndPricedAtItsEffectiveLevel)
{
    // Exactly the price: a check that asked for more than the price would refuse this purchase,
    // and the coins must end at 0.
    progress().saveJinbiCount(kLavaPrice);
    open();
    EXPECT_FALSE(findPicture("text_goumai.png")) << "the first titan is every player's";
    EXPECT_FALSE(findPicture("lock.png", entryOf(ROLE_GIANT)));
    EXPECT_TRUE(findText("Lv.1", entryOf(ROLE_GIANT)));
    EXPECT_TRUE(findText("LV.1", entryOf(ROLE_LAVA)));

    select(ROLE_LAVA);
    EXPECT_TRUE(findText("3000", top<TaiTaiUpLayer>()));
    // At level 11 the attack has grown ten times by 7.4: 37 + 10 * 7.4 = 111.
    EXPECT_TRUE(findText("111", top<TaiTaiUpLayer>())) << "three times its attack at level 1 + 10";
    press();
    EXPECT_EQ(progress().getJinbiCount(), 0);
    EXPECT_TRUE(progress().getPlayerRolePurchaseById(ROLE_LAVA));
    EXPECT_TRUE(findPicture("text_shengji.png"));
    EXPECT_FALSE(findPicture("lock.png", entryOf(ROLE_LAVA)));
    EXPECT_FALSE(findPicture("head_bg.png", entryOf(ROLE_LAVA)));
    EXPECT_TRUE(findText("750", top<TaiTaiUpLayer>())) << "the first level-up at level 1 + 10";
    EXPECT_TRUE(findText("+7", top<TaiTaiUpLayer>())) << "attack 37 grows by 7.4, shown as 7";
    EXPECT_TRUE(findText("LV.1", top<TaiTaiUpLayer>())) << "levels show the stored level";
}

TEST_F(TitanTest, TitansAndNamesKeepClearOfWhatSurroundsThem)
{
    // The depths of the entries' outline and bevel and of the card's edge and ruled line: a text keeps clear of
    // a frame by its depth again.
    constexpr float kEntryFrame = 7;
    constexpr float kCardBorder = 11;
    constexpr double kIdleSeconds = 3;
    constexpr int kLooks = 6;

    open();
    const Node* panel = findPicture("role_bg.png", top<TaiTaiUpLayer>());
    ASSERT_TRUE(panel);
    const Rect card = sceneBox(*panel);
    for (const int roleId : kRoleIds) {
        const Rect entry = sceneBox(*entryOf(roleId));
        const Rect name = sceneBox(*entryOf(roleId)->getChildByName("name"));
        // Twice the frame's depth: the name must end at least 14 units before the entry's right
        // edge.
        EXPECT_LE(name.maxX(), entry.maxX() - 2 * kEntryFrame) << roleId << "'s name runs into its entry's edge";

        select(roleId);
        const Node* heading = nullptr;
        for (const Label* label : support::findShown<Label>(panel->getParent())) {
            // The same name also stands in the titan's list entry. Only a direct child of the
            // panel's parent is taken as the card's heading.
            if (label->getParent() == panel->getParent() && label->getText() == kNames[roleId - ROLE_GIANT]) {
                heading = label;
            }
        }
        ASSERT_TRUE(heading) << roleId;
        EXPECT_LE(sceneBox(*heading).maxY(), card.maxY() - 2 * kCardBorder) << roleId << "'s name runs into the top";

        // The card's left half is the titan's, its right half the figures'.
        for (int look = 0; look < kLooks; ++look) {
            const Node* titan = findPicture(format("roleUp/role/%d.json", roleId), top<TaiTaiUpLayer>());
            ASSERT_TRUE(titan) << roleId;
            EXPECT_LE(sceneBox(*titan).maxX(), card.center().x) << roleId << " reaches over the figures";
            advance(kIdleSeconds / kLooks);
        }
    }
}

TEST_F(TitanTest, LevelUpsFillTheirQuestToItsCapAndShortCoinsOnlyClick)
{
    progress().saveJinbiCount(1000000);
    progress().saveTutorial(TUTORIAL_TITAN_UPGRADE, true);
    open();
    // Read at level 1, before the first press. Four level-ups must then cost more than four times
    // this.
    const int costs = TaiTaiUpLayer::levelUpCost(ROLE_GIANT);
    ASSERT_TRUE(support::find<PointingHand>(top<TaiTaiUpLayer>()));
    for (int level = 2; level <= 5; ++level) {
        press();
        EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_GIANT), level);
        EXPECT_TRUE(findText("Lv." + std::to_string(level), entryOf(ROLE_GIANT)));
    }
    // Four level-ups were made, but the quest stops at 3.
    EXPECT_EQ(progress().getDaliyQuest(QUEST_UPGRADE_ROLE), 3);
    EXPECT_LT(progress().getJinbiCount(), 1000000 - 4 * costs) << "each level costs more";
    EXPECT_FALSE(support::find<PointingHand>(top<TaiTaiUpLayer>()));
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_TITAN_UPGRADE));

    // One coin short of the next level. The press must click and leave the level at 5.
    progress().saveJinbiCount(TaiTaiUpLayer::levelUpCost(ROLE_GIANT) - 1);
    clicks();
    press();
    EXPECT_EQ(clicks().size(), 1u);
    EXPECT_EQ(progress().getPlayerRoleLevelById(ROLE_GIANT), 5);

    select(ROLE_GIANT);
    EXPECT_EQ(clicks().size(), 1u) << "reselecting clicks";
    EXPECT_TRUE(findPicture("roleUp/role/90001.json"));
}

TEST_F(TitanTest, FiguresBeyondIntShowAsTheLargestAndASpendTakesThePriceFromThere)
{
    // Five billion does not fit into an int, so it is written straight to the store file as a
    // 64-bit value.
    storeFile().write("JinbiCount_", std::int64_t{5'000'000'000});
    // The highest int as a level: adding the 10 of the effective level in int arithmetic would
    // overflow.
    progress().savePlayerRoleLevel(ROLE_GIANT, INT_MAX);
    open();
    EXPECT_EQ(std::ranges::count(support::shownTexts(top<TaiTaiUpLayer>()), "2147483647"), 3)
        << "hit points, attack and the price of the next level";

    select(ROLE_LAVA);
    press();
    EXPECT_TRUE(progress().getPlayerRolePurchaseById(ROLE_LAVA));
    // The coins are first cut to the largest int and then pay: 2147483647 - 3000 = 2147480647, not
    // five billion less 3000.
    EXPECT_EQ(storeFile().read("JinbiCount_"), Database::Value(std::int64_t{INT_MAX - kLavaPrice}));
}

} // namespace
