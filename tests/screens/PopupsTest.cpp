/*
 * Opens the shop, settings and stamina shop popups over a world map and checks what they block,
 * store and play. The tests tap through the helpers of ScreensTest, then read the result from the
 * stored progress, the node tree and the recorded audio. Reading the clicks also empties their
 * list, so a test does so once before the part it wants to hear.
 */
#include "platform/widgets/Toggle.h"
#include "screens/MinMapSelectLayer.h"
#include "screens/SettingLayer.h"
#include "screens/ShopLayer.h"
#include "screens/TiliAddLayer.h"
#include "services/Ids.h"
#include "services/SoundManager.h"
#include "tests/screens/ScreensTest.h"

using namespace platform;
using support::findText;

namespace {

constexpr auto kClick = "sound/button.mp3";
constexpr auto kMenuMusic = "sound/menubg.mp3";

class PopupsTest : public ScreensTest {
protected:
    // Runs before a test opens its map, so that no popup but the test's own lies on top.
    PopupsTest() { settleIn(); }

    // Tag 1 is the music switch and tag 2 the sound switch. The result is null without a match,
    // and the tests use it unchecked, so the settings must be open.
    Toggle* switchOf(int tag)
    {
        for (Toggle* toggle : support::findAll<Toggle>(top<SettingLayer>())) {
            if (toggle->getTag() == tag) {
                return toggle;
            }
        }
        return nullptr;
    }
};

TEST_F(PopupsTest, APopupKeepsTouchesFromTheMapAndGoesAMomentAfterItsClose)
{
    MapSelectScene* map = openMap();
    // Added by hand rather than through openOverMap, which would wait for the slide-in: the two
    // taps below must land while the popup still moves.
    map->addChild(ShopLayer::create(), 100);
    step();
    tap(Vec2{20, 20});
    tap(support::centerOf(*map->getChildByTag(1)));
    advance(kSlideSeconds);
    EXPECT_FALSE(top<MinMapSelectLayer>()) << "the land under the popup takes no tap";

    map->addChild(SettingLayer::create(), 100);
    step();
    tapPicture("btn_ext_0.png");
    advance(0.1);
    EXPECT_TRUE(top<SettingLayer>());
    advance(0.1);
    EXPECT_FALSE(top<SettingLayer>()) << "closed during its slide-in";
    EXPECT_TRUE(top<ShopLayer>());
}

TEST_F(PopupsTest, TheShopOverTheStaminaShopClosesAloneAndLeavesTheOtherWorking)
{
    progress().saveStarCount(0);
    TiliAddLayer* staminaShop = openOverMap<TiliAddLayer>();
    tapTagged(1, staminaShop);
    ASSERT_TRUE(top<ShopLayer>());
    EXPECT_EQ(top<ShopLayer>()->getParent(), staminaShop);
    closeTop();
    EXPECT_FALSE(top<ShopLayer>());
    tapTagged(2, staminaShop);
    EXPECT_TRUE(progress().getTiliWuxianState());
}

TEST_F(PopupsTest, ShopPacksAreGrantedAtOnceAndCountForTheQuestSilently)
{
    progress().saveJinbiCount(5);
    progress().saveStarCount(5);
    openOverMap<ShopLayer>();
    clicks();
    tapTagged(1, top<ShopLayer>());
    tapTagged(1, top<ShopLayer>());
    // Each tap adds 10000 coins: 5 + 2 * 10000 = 20005. The quest still counts 1 after two
    // purchases.
    EXPECT_EQ(progress().getJinbiCount(), 20005);
    EXPECT_EQ(progress().getDaliyQuest(QUEST_SHOP_PURCHASE), 1);
    EXPECT_TRUE(findText("20005")) << "the map's counter while the shop is open";

    // Back to 0, so that the 1 expected below can come only from the star packs.
    progress().saveDaliyQuest(QUEST_SHOP_PURCHASE, 0);
    const std::pair<int, int> starPacks[] = {{2, 10}, {4, 25}, {6, 80}};
    for (const auto& [tag, stars] : starPacks) {
        const int before = progress().getStarCount();
        tapTagged(tag, top<ShopLayer>());
        EXPECT_EQ(progress().getStarCount(), before + stars) << tag;
    }
    EXPECT_EQ(progress().getDaliyQuest(QUEST_SHOP_PURCHASE), 1);
    closeTop();
    EXPECT_THAT(clicks(), testing::IsEmpty());
}

TEST_F(PopupsTest, TheSwitchesStoreMusicAndSoundAtOnce)
{
    progress().saveMusic(true);
    progress().saveSound(false);
    openOverMap<SettingLayer>();
    EXPECT_EQ(switchOf(1)->getSelectedIndex(), 1);
    EXPECT_EQ(switchOf(2)->getSelectedIndex(), 0);
    // Music has to be playing first, or the empty track name after the switch-off would prove
    // nothing.
    SoundManager::getInstance()->playMenuBgSound();

    tap(switchOf(1));
    EXPECT_FALSE(progress().getMusic());
    EXPECT_EQ(audio().music(), "");
    EXPECT_EQ(switchOf(1)->getPicture()->name, "btn_music_off.png");
    tap(switchOf(1));
    EXPECT_TRUE(progress().getMusic());
    EXPECT_EQ(audio().music(), kMenuMusic);

    tap(switchOf(2));
    EXPECT_TRUE(progress().getSound());
    // Sound is on by now, so a click from the switch would have been recorded.
    EXPECT_EQ(audio().timesHeard(kClick), 0) << "the switches do not click";
    tap(switchOf(2));
    EXPECT_FALSE(progress().getSound());
    EXPECT_GE(audio().effectStops(), 1);
    closeTop();
    EXPECT_EQ(audio().timesHeard(kClick), 0) << "the sound is off";
    EXPECT_FALSE(top<SettingLayer>());
}

} // namespace
