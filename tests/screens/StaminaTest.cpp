/*
 * Checks how stamina grows with time, how the map shows it, and how the stamina shop adds to it. A
 * test stores a count and a refill time, opens a map, which settles the time gone by, and then
 * compares the store with the count and countdown on screen. Growth while the map is open is
 * driven in two ways: advance runs the game loop, while clock().advance moves the time alone, as
 * if the loop slept. The last tests cover the shop's rows, the unlimited state and how the shop
 * lies over the level select.
 */
#include "services/Stamina.h"

#include "platform/core/Format.h"
#include "platform/draw/Label.h"
#include "screens/MinMapSelectLayer.h"
#include "screens/ShopLayer.h"
#include "screens/TiliAddLayer.h"
#include "services/Ids.h"
#include "tests/screens/ScreensTest.h"

using namespace platform;
using support::findText;

namespace {

class StaminaTest : public ScreensTest {
protected:
    StaminaTest() { settleIn(); }

    // The map's own time source, so that stored and expected times are measured on the clock the
    // map uses.
    std::int64_t now() const { return MapSelectScene::getcurrTime(); }

    // Must come before openMap, which grants the growth. A negative second argument puts the
    // refill time in the future.
    void storeStamina(int count, std::int64_t secondsSinceRefill)
    {
        progress().saveTiliCount(count);
        progress().saveSystemTime(static_cast<long>(now() - secondsSinceRefill));
    }

    /// The countdown's text, whether it shows or not.
    Label* countdown()
    {
        for (Label* label : support::findAll<Label>()) {
            // Five bytes with a colon in the third place, such as "02:20". A count such as "3/5"
            // is too short, and the caption for unlimited has no colon.
            if (label->getText().size() == 5 && label->getText()[2] == ':') {
                return label;
            }
        }
        // Null means that the map made no countdown at all, which differs from one that is merely
        // hidden.
        return nullptr;
    }
};

// One stored state and what a newly opened map must make of it; both times are in seconds before
// now.
struct Regrowth {
    const char* what;
    int count;
    std::int64_t elapsed;
    int expectedCount;
    std::int64_t expectedSinceRefill;
    const char* expectedCountdown;
    bool countdownShown;
};

TEST_F(StaminaTest, TheMapGrantsWhatGrewWhileTheGameWasClosedAndNeverTheSameTimeTwice)
{
    // The figures fit a point for each 540 seconds away and a countdown from 600. In the first
    // case 1000 - 540 leaves 460, and 600 - 460 = 140 seconds reads "02:20". In the fifth nothing
    // is granted, yet the countdown runs on the remainder: 5000 - 9 * 540 = 140, and 600 - 140 =
    // 460 reads "07:40". A time in the future counts as no time gone, and a count of -1 grows from
    // 0.
    const Regrowth cases[] = {
        {"a point and a bit", 2, 1000, 3, 460, "02:20", true},
        {"a second short of a point", 4, 539, 4, 539, "01:01", true},
        {"two whole points up to the top", 4, 1080, 5, 0, "10:00", false},
        {"a refill time in the future", 2, -100, 2, -100, "10:00", true},
        {"above the top, bought", 7, 5000, 7, 5000, "07:40", false},
        {"below none, edited", -1, 1000, 1, 460, "02:20", true},
    };
    for (const Regrowth& c : cases) {
        storeStamina(c.count, c.elapsed);
        openMap();
        EXPECT_EQ(progress().getTiliCount(), c.expectedCount) << c.what;
        EXPECT_EQ(now() - progress().getSystemTime(), c.expectedSinceRefill) << c.what;
        EXPECT_TRUE(findText(std::to_string(c.expectedCount) + "/5")) << c.what;
        ASSERT_TRUE(countdown()) << c.what;
        EXPECT_EQ(countdown()->getText(), c.expectedCountdown) << c.what;
        EXPECT_EQ(countdown()->isShown(), c.countdownShown) << c.what;

        // The second map starts from the refill time that the first one left, so time already paid
        // for must not count again.
        openMap();
        EXPECT_EQ(progress().getTiliCount(), c.expectedCount) << c.what << ", built again";
    }
}

TEST_F(StaminaTest, AFirstStartAndARefillTimeAsOldAsCanBeFillStaminaUp)
{
    // The second text is the smallest 64-bit number: now minus it does not fit into 64 bits, so a
    // plain subtraction would overflow. Both must simply read as long ago.
    for (const char* refilledAt : {"0", "-9223372036854775808"}) {
        progress().saveTiliCount(0);
        store().setString("SystemTime:", refilledAt);
        openMap();
        EXPECT_EQ(progress().getTiliCount(), stamina::STAMINA_MAX) << refilledAt;
        EXPECT_TRUE(findText("5/5")) << refilledAt;
        EXPECT_FALSE(countdown()->isShown()) << refilledAt;
        // The old time must have been moved up as well, or it would go on counting as growth.
        EXPECT_LE(now() - progress().getSystemTime(), stamina::STAMINA_REFILL_SECONDS) << refilledAt;
    }
}

TEST_F(StaminaTest, ARefillTimeStoredAsANumberReadsAsThatTime)
{
    // What a tool writes that stores the time as a number rather than as its digits.
    progress().saveTiliCount(1);
    // A minute is too short for a point, so neither the count nor the time may change. Were the
    // number read as 0, stamina would fill up as in the test above.
    store().setInt("SystemTime:", static_cast<int>(now() - 60));
    openMap();
    EXPECT_EQ(progress().getTiliCount(), 1);
    EXPECT_EQ(now() - progress().getSystemTime(), 60);
    EXPECT_TRUE(findText("1/5"));
}

TEST_F(StaminaTest, TheCountdownGrantsAPointWhenItRunsOutAndStopsGrantingAtTheTop)
{
    // 539 seconds is one short of a point at opening, so the count stays 3. The open map counts to
    // 600: 539 + 60 leaves the one second expected below.
    storeStamina(3, 539);
    openMap();
    advance(60);
    EXPECT_EQ(countdown()->getText(), "00:01");
    advance(1);
    EXPECT_EQ(progress().getTiliCount(), 4);
    // The refill time moves to the moment of the grant, give or take a second for the step in
    // which it falls.
    EXPECT_NEAR(progress().getSystemTime(), now(), 1);
    EXPECT_TRUE(findText("4/5"));

    advance(600);
    EXPECT_EQ(progress().getTiliCount(), 5);
    EXPECT_FALSE(countdown()->isShown());
    // An hour would hold six more points, but the count is already at the top.
    advance(3600);
    EXPECT_EQ(progress().getTiliCount(), 5);
}

TEST_F(StaminaTest, TheCountdownGoesByTheWallClockWhileTheLoopSleeps)
{
    storeStamina(1, 0);
    openMap();
    const std::int64_t firstDue = progress().getSystemTime() + stamina::STAMINA_COUNTDOWN_SECONDS;
    // Works the text out from the clock at the moment of the call, so the steps run in between
    // need no correction.
    const auto shows = [this](std::int64_t due) {
        const std::int64_t left = due - now();
        return format("%02d:%02d", static_cast<int>(left / 60), static_cast<int>(left % 60));
    };

    // Minimised: no step runs while the clock goes on, and then the loop wakes.
    clock().advance(125);
    advance(1);
    EXPECT_EQ(countdown()->getText(), shows(firstDue));
    EXPECT_EQ(progress().getTiliCount(), 1);

    // Suspended past two points: both are there at once, and the time towards the third is kept.
    clock().advance(2 * stamina::STAMINA_COUNTDOWN_SECONDS - 125);
    advance(1);
    EXPECT_EQ(progress().getTiliCount(), 3);
    // The refill time moves by two whole countdowns from its old value. Set to now instead, it
    // would lose the seconds already gone towards the third point.
    EXPECT_EQ(progress().getSystemTime(), firstDue + stamina::STAMINA_COUNTDOWN_SECONDS);
    EXPECT_EQ(countdown()->getText(), shows(firstDue + 2 * stamina::STAMINA_COUNTDOWN_SECONDS));
    EXPECT_TRUE(findText("3/5"));

    // An hour asleep fills up to the top and no further.
    clock().advance(3600);
    advance(1);
    EXPECT_EQ(progress().getTiliCount(), stamina::STAMINA_MAX);
    EXPECT_FALSE(countdown()->isShown());
}

TEST_F(StaminaTest, TheStarRowSellsTwoPointsForAStarOrOpensTheShopAndTheVideoRowGivesOne)
{
    // Stamina starts at the top, so that nothing grows and each change below comes from a row.
    storeStamina(5, 0);
    progress().saveStarCount(0);
    openMap();
    openStaminaShop();
    ASSERT_TRUE(top<TiliAddLayer>());

    // Tag 0 is the video row, tag 1 the star row and tag 2 the unlimited one.
    tapTagged(0, top<TiliAddLayer>());
    EXPECT_EQ(progress().getTiliCount(), 6);
    EXPECT_TRUE(findText("6/5")) << "the map refreshes at once";
    EXPECT_EQ(progress().getDaliyQuest(QUEST_BUY_STAMINA), 0) << "a video buys nothing";

    tapTagged(1, top<TiliAddLayer>());
    EXPECT_TRUE(top<ShopLayer>()) << "no star";
    EXPECT_EQ(progress().getTiliCount(), 6);
    EXPECT_EQ(progress().getDaliyQuest(QUEST_BUY_STAMINA), 0);
    closeTop();
    EXPECT_FALSE(top<ShopLayer>());

    progress().saveStarCount(1);
    tapTagged(1, top<TiliAddLayer>());
    EXPECT_EQ(progress().getStarCount(), 0);
    // The 6 from the video plus the two bought; purchases go past the top of 5.
    EXPECT_EQ(progress().getTiliCount(), 8);
    EXPECT_EQ(progress().getDaliyQuest(QUEST_BUY_STAMINA), 1);
    EXPECT_TRUE(findText("8/5"));
}

TEST_F(StaminaTest, EveryRowCaptionKeepsTheSameGapFromItsBolt)
{
    openMap();
    openStaminaShop();
    std::vector<float> gaps;
    for (const char* caption : {"+1", "+2", "无限"}) {
        const Node* label = findText(caption, top<TiliAddLayer>());
        ASSERT_TRUE(label) << caption;
        const Node* bolt = support::findPicture("tili_0.png", label->getParent());
        ASSERT_TRUE(bolt) << caption;
        // Measured between the left edges of caption and bolt, so the captions' different widths
        // do not matter.
        gaps.push_back(sceneBox(*label).x - sceneBox(*bolt).x);
    }
    EXPECT_THAT(gaps, testing::Each(gaps.front())) << "the captions +1, +2 and 无限 begin at different distances";
}

TEST_F(StaminaTest, UnlimitedStaminaShowsAtOnceWithNeitherPlusButtonNorCountdown)
{
    storeStamina(0, 0);
    openMap();
    openStaminaShop();
    tapTagged(2, top<TiliAddLayer>());
    EXPECT_TRUE(progress().getTiliWuxianState());
    closeTop();

    EXPECT_TRUE(findText("无限"));
    EXPECT_FALSE(countdown()->isShown());
    EXPECT_EQ(support::findPictures("btn_add_0.png").size(), 2u) << "only the star and coin plates keep theirs";
    // Longer than one full countdown, so a countdown that came back with a new round would be
    // caught.
    advance(700);
    EXPECT_FALSE(countdown()->isShown());

    openMap();
    EXPECT_TRUE(findText("无限"));
    // A map built while stamina is unlimited has no countdown label, whereas the earlier map only
    // hid the one it had.
    EXPECT_FALSE(countdown());
}

TEST_F(StaminaTest, OverTheLevelSelectOnlyTheStaminaShopsChainsAndCrossShow)
{
    storeStamina(0, 0);
    Node* levelSelect = openOverMap<MinMapSelectLayer>(1);
    tapText("进入游戏");
    advance(kSlideSeconds);
    Node* shop = top<TiliAddLayer>();
    ASSERT_TRUE(shop) << "entering with no stamina opens the stamina shop";

    // What the upper book covers reads as its shadow; what is off by more shows as a second chain or cross.
    const auto chainAt = [](Node* popup, bool right) {
        std::vector<Rect> links;
        for (const Node* link : support::findPictures("liantiao.png", popup)) {
            links.push_back(sceneBox(*link));
        }
        return right ? *std::ranges::max_element(links, {}, &Rect::x) : *std::ranges::min_element(links, {}, &Rect::x);
    };
    for (const bool right : {false, true}) {
        const Rect upper = chainAt(shop, right);
        const Rect lower = chainAt(levelSelect, right);
        // The upper chain may be off by less than a third of its width; the crosses below get a
        // sixth of their size in each direction.
        EXPECT_LT(std::abs(upper.x - lower.x), upper.width / 3)
            << "the chains hang at " << upper.center().x << " and " << lower.center().x;
    }
    const Rect upperCross = sceneBox(*support::findPicture("btn_ext_0.png", shop));
    const Rect lowerCross = sceneBox(*support::findPicture("btn_ext_0.png", levelSelect));
    EXPECT_LT(std::abs(upperCross.center().x - lowerCross.center().x), upperCross.width / 6)
        << "the crosses stand at " << upperCross.center().x << " and " << lowerCross.center().x;
    EXPECT_LT(std::abs(upperCross.center().y - lowerCross.center().y), upperCross.height / 6)
        << "the crosses stand at " << upperCross.center().y << " and " << lowerCross.center().y;
}

} // namespace
