/*
 * Checks the upgrade screen: prices by level, the look at the top level, and purchases that are
 * refused. A small upgrade table is written before the screen opens, so that the prices are known.
 * The tests select an upgrade by its icon, buy through the button's picture, and compare stars,
 * levels and the quest count with what is shown.
 */
#include "platform/draw/Label.h"
#include "platform/widgets/ScrollView.h"
#include "screens/SkillUpLayer.h"
#include "services/Ids.h"
#include "services/PointingHand.h"
#include "tests/screens/ScreensTest.h"

using namespace platform;
using support::findPicture;
using support::findText;

namespace {

// The three numbers of an upgrade that the tests vary; the names and infos are made from the ids.
struct Upgrade {
    int maxLevel;
    int sprice;
    int upSprice;
};

/// Nine upgrades with plain prices; the third has a bad price that would pay the player.
std::string skillTexts()
{
    // The tests' prices fit sprice + upSprice * (level - 1), where level is the one already owned.
    // The first upgrade, 10 and 5, costs 5, 10 and 15. The third, -4 and 1, would start at -5.
    const Upgrade upgrades[] = {{3, 10, 5}, {1, 2, 1}, {2, -4, 1}, {1, 1, 1}, {1, 1, 1},
                                {1, 1, 1},  {1, 1, 1}, {1, 1, 1},  {1, 1, 1}};
    std::string xml = "<plist><dict>";
    for (int k = 0; k < 9; ++k) {
        const std::string id = std::to_string(50001 + k);
        // Adds one pair to the list, such as the key 50001_name with the string U50001.
        const auto entry = [&](const std::string& field, const std::string& value) {
            xml += "<key>" + id + "_" + field + "</key><string>" + value + "</string>";
        };
        entry("name", "U" + id);
        entry("info", "about " + id);
        entry("maxLevel", std::to_string(upgrades[k].maxLevel));
        entry("sprice", std::to_string(upgrades[k].sprice));
        entry("upSprice", std::to_string(upgrades[k].upSprice));
    }
    return xml + "</dict></plist>";
}

class UpgradeTest : public ScreensTest {
protected:
    UpgradeTest()
    {
        writeAsset("config/skillinfo.xml", skillTexts());
        settleIn();
    }

    SkillUpLayer* open() { return openOverMap<SkillUpLayer>(); }
    // Searches the icon list alone, so a button elsewhere with the same tag cannot be tapped by
    // mistake. The icon has to be shown, or tapTagged throws.
    void select(int skillId) { tapTagged(skillId, iconList()); }
    void buy() { tapPicture("worldmap/text_shengji.png"); }

    Node* iconList() { return support::find<ScrollView>(top<SkillUpLayer>()); }

    Node* iconOf(int skillId)
    {
        for (Button* button : support::findAll<Button>(iconList())) {
            if (button->getTag() == skillId) {
                return button;
            }
        }
        return nullptr;
    }
};

TEST_F(UpgradeTest, EachLevelCostsMoreUntilTheTopWhereTheBuyButtonMakesWayForTheMark)
{
    progress().saveStarCount(100);
    open();
    // Nothing has been selected yet: the screen opens with the first upgrade chosen, and the
    // purchases below go to it.
    EXPECT_TRUE(findPicture("skillup_lock.png", iconOf(50001)));
    EXPECT_TRUE(findText("0/3", iconOf(50001)));
    // Together 30 stars, so the 100 at the start never run short: 95, 85 and 70 remain.
    const int prices[] = {5, 10, 15};
    int stars = 100;
    for (const int price : prices) {
        EXPECT_TRUE(findText(std::to_string(price), top<SkillUpLayer>())) << price;
        buy();
        stars -= price;
        EXPECT_EQ(progress().getStarCount(), stars);
    }
    EXPECT_EQ(progress().getSkillPurchaseById(50001), 3);
    EXPECT_EQ(progress().getDaliyQuest(QUEST_LEARN_SKILL), 3) << "each level counts, without a cap";
    EXPECT_FALSE(findPicture("skillup_lock.png", iconOf(50001)));
    EXPECT_TRUE(findText("3/3", iconOf(50001)));
    EXPECT_TRUE(findPicture("yihuo.png"));
    EXPECT_FALSE(findPicture("worldmap/text_shengji.png"));
    EXPECT_FALSE(findPicture("star.png", top<SkillUpLayer>()));

    // Leaves the finished upgrade and comes back, so both the button and the mark have to be
    // swapped in each direction.
    select(50002);
    EXPECT_FALSE(findPicture("yihuo.png"));
    EXPECT_TRUE(findPicture("worldmap/text_shengji.png"));
    select(50001);
    EXPECT_TRUE(findPicture("yihuo.png")) << "the mark, once taken down, is made again";
    EXPECT_FALSE(findPicture("worldmap/text_shengji.png"));
}

TEST_F(UpgradeTest, APriceIsNeverBelowNothing)
{
    progress().saveStarCount(3);
    open();
    select(50003);
    EXPECT_TRUE(findText("0", top<SkillUpLayer>()));
    buy();
    EXPECT_EQ(progress().getSkillPurchaseById(50003), 1);
    // The price of -5 is raised to 0. Taken as it stands, it would lift the stars from 3 to 8.
    EXPECT_EQ(progress().getStarCount(), 3);
}

TEST_F(UpgradeTest, TooFewStarsBuyNothingButStillClickAndEndTheHint)
{
    // One star short of the first upgrade's price of 5.
    progress().saveStarCount(4);
    progress().saveTutorial(TUTORIAL_SKILL_PURCHASE, true);
    open();
    ASSERT_TRUE(support::find<PointingHand>(top<SkillUpLayer>()));
    clicks();
    select(50002);
    EXPECT_THAT(clicks(), testing::IsEmpty()) << "the first selection is silent";
    select(50001);
    EXPECT_EQ(clicks().size(), 1u);

    // The refused purchase still clicks once and ends the hint, both on screen and in the store,
    // while level, stars and quest stay as they were.
    buy();
    EXPECT_EQ(clicks().size(), 1u);
    EXPECT_EQ(progress().getSkillPurchaseById(50001), 0);
    EXPECT_EQ(progress().getStarCount(), 4);
    EXPECT_EQ(progress().getDaliyQuest(QUEST_LEARN_SKILL), 0);
    EXPECT_FALSE(support::find<PointingHand>(top<SkillUpLayer>()));
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_SKILL_PURCHASE));
}

} // namespace
