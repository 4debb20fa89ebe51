/*
 * Writes a run of login gifts and its last dates to the store, sets the clock, opens the map, and
 * checks the cards, payments and dates that follow. Most tests go through openOn, which returns
 * the popup, and then compare the five cards as one short string from cards(). The order matters:
 * clock and stored values must be in place before the map is built, since the popup takes its
 * state from them. Dates are stored as year, month and day in one number, so 20260409 is 9 April
 * 2026.
 */
#include "screens/DailyBonus.h"

#include "tests/screens/ScreensTest.h"

using namespace platform;
using support::findText;

namespace {

class DailyBonusTest : public ScreensTest {
protected:
    /// The claim button on the card of the day, not the close button.
    static Button* claimButton(int day)
    {
        // The tag alone does not settle it, as the close button can carry a day's number too; a
        // card's button is the one whose parent is a Sprite.
        for (Button* button : support::findAll<Button>(top<DailyBonus>())) {
            if (button->getTag() == day && dynamic_cast<Sprite*>(button->getParent())) {
                return button;
            }
        }
        // Throwing names the missing day, and lets cards() use the result without a null check.
        throw std::runtime_error("no card for day " + std::to_string(day));
    }

    /// The days of the run as the cards show them: C claimed, O open to claim, - locked.
    static std::string cards()
    {
        std::string shown;
        for (int day = 1; day <= 5; ++day) {
            const Button* button = claimButton(day);
            // Visibility is asked first, so a hidden button counts as claimed whether or not it is
            // enabled. "CCO--" means that buttons 1 and 2 are hidden, 3 can be pressed, and 4 and
            // 5 are shown but disabled.
            shown += !button->isVisible() ? 'C' : button->isEnabled() ? 'O' : '-';
        }
        return shown;
    }

    /// Over the map built on the day, with the gift's run as it stood on the day last seen, whose round is over.
    DailyBonus* openOn(int claimed, int seen, int year, int month, int day, bool taken = false)
    {
        openEmptyScene(); // the last popup stores its day as it goes
        step();
        clock().set(year, month, day);
        settleIn();
        // These saves come after the old scene is gone, so its popup cannot overwrite the day
        // seen, and before openMap, which reads them.
        progress().saveDailyBonus(claimed);
        progress().saveDengluDate(seen);
        progress().saveDailyBonusDate(seen);
        progress().saveDayliyLingquState(taken);
        openMap();
        // The map does not offer the popup in every state that the tests set up, for instance when
        // today's gift is taken. It is then added by hand, with time to slide in, so that the
        // cards can still be read.
        if (!top<DailyBonus>()) {
            top<MapSelectScene>()->addChild(DailyBonus::create(), 1000);
            advance(kSlideSeconds);
        }
        return top<DailyBonus>();
    }
};

struct Showing {
    const char* what;
    int claimed;
    int seen;
    int year, month, day;
    bool taken;
    const char* cards;
    // The run as stored once the popup is open, before any tap: opening alone puts a broken or
    // completed run back to 0.
    int storedAfter;
};

TEST_F(DailyBonusTest, TheCardsFollowTheRunOfDays)
{
    // A run goes on only from one calendar day to the next, which the stored numbers do not show
    // by subtraction: 20251231 and 20260101 lie 8870 apart yet are neighbours, while 28 February
    // to 1 March 2024 skips the leap day and starts again.
    const Showing cases[] = {
        {"the day after", 2, 20260409, 2026, 4, 10, false, "CCO--", 2},
        {"a day missed", 3, 20260407, 2026, 4, 10, false, "O----", 0},
        {"a run completed, the next day", 5, 20260409, 2026, 4, 10, false, "O----", 0},
        {"a run completed, the same day", 5, 20260410, 2026, 4, 10, true, "O----", 0},
        {"a run completed, on the day before", 5, 20260410, 2026, 4, 9, true, "-----", 0},
        {"today's gift taken", 4, 20260410, 2026, 4, 10, true, "CCCC-", 4},
        {"today's gift not taken, the popup closed", 2, 20260410, 2026, 4, 10, false, "CC---", 2},
        {"a first gift not taken, the popup closed", 0, 20260410, 2026, 4, 10, false, "O----", 0},
        {"31 December to 1 January", 2, 20251231, 2026, 1, 1, false, "CCO--", 2},
        {"30 December to 1 January", 2, 20251230, 2026, 1, 1, false, "O----", 0},
        {"the leap day to 1 March", 2, 20240229, 2024, 3, 1, false, "CCO--", 2},
        {"28 February to 1 March of a leap year", 2, 20240228, 2024, 3, 1, false, "O----", 0},
        {"a year later on the same date", 2, 20250410, 2026, 4, 10, false, "O----", 0},
        {"the day before the day seen", 2, 20260410, 2026, 4, 9, true, "CC---", 2},
    };
    for (const Showing& c : cases) {
        openOn(c.claimed, c.seen, c.year, c.month, c.day, c.taken);
        EXPECT_EQ(cards(), c.cards) << c.what;
        EXPECT_EQ(progress().getDilyBonus(), c.storedAfter) << c.what;
        // The search result turns into 0 or 1 here, so exactly one light is expected when a card
        // is open, and none otherwise.
        EXPECT_EQ(support::findPictures("light_effect.png").size(), std::string(c.cards).find('O') != std::string::npos)
            << c.what;
    }
}

TEST_F(DailyBonusTest, AClaimPaysTheGiftOnceAndCountsTodayAsSeenAtOnce)
{
    const struct {
        int day;
        const char* award_info;
        int coins;
        int stars;
        const char* message;
    } gifts[] = {{1, "500金币", 500, 0, "领取500金币！"},
                 {2, "2颗星星", 0, 2, "领取2个星星！"},
                 {3, "2500金币", 2500, 0, "领取2500金币！"},
                 {4, "4颗星星", 0, 4, "领取4个星星！"},
                 {5, "神秘大礼", 5000, 5, "领取5000金币，5个星星!"}};
    for (const auto& gift : gifts) {
        // Balances above zero show that a gift is added and does not replace what was there;
        // setting them in each round keeps one gift out of the next one's sums.
        progress().saveJinbiCount(100);
        progress().saveStarCount(10);
        // With the previous days claimed and yesterday seen, the card of gift.day is the open one.
        DailyBonus* popup = openOn(gift.day - 1, 20260218, 2026, 2, 19);
        tapTagged(gift.day, popup);
        EXPECT_EQ(progress().getJinbiCount(), 100 + gift.coins) << gift.day;
        EXPECT_EQ(progress().getStarCount(), 10 + gift.stars) << gift.day;
        EXPECT_EQ(progress().getDilyBonus(), gift.day);
        EXPECT_TRUE(progress().getDayliyLingquState());
        EXPECT_EQ(progress().getDailyBonusDate(), 20260219) << "a process ending now offers nothing more today";
        EXPECT_EQ(progress().getLastDengluDay(), progress().getCurrentDengluDay());
        EXPECT_TRUE(findText(gift.message)) << gift.day;
        EXPECT_TRUE(findText(gift.award_info, popup)) << gift.day;
        EXPECT_EQ(cards().substr(0, gift.day), std::string(gift.day, 'C'));
        EXPECT_TRUE(findText(std::to_string(100 + gift.coins))) << "the map's counters follow";

        const auto stamps = support::findPictures("denglu_lingqu.png", popup);
        // An assertion that stops the test, since back() below needs at least one stamp. Earlier
        // days are stamped as well, so day 3 shows three.
        ASSERT_EQ(stamps.size(), static_cast<std::size_t>(gift.day));
        EXPECT_EQ(stamps.back()->getPosition(), (claimButton(gift.day)->getPosition() + Vec2{0, 20}))
            << "stamped just over its button";
    }
}

TEST_F(DailyBonusTest, NumbersStoredAsTextCountAndOtherTextWaitsUntilTheGameWritesItsKey)
{
    clock().set(2026, 4, 10);
    settleIn();
    progress().saveDengluDate(20260409);
    progress().saveDailyBonusDate(20260409);
    // Written straight to the file, because the save methods of progress() would store numbers and
    // not text.
    auto file = storeFile();
    file.write("JinbiCount_", std::string("1000"));
    file.write("StarCount_", std::string("50"));
    file.write("DailyBonus", std::string("2"));
    file.write("Land_1_StarCount", std::string("many"));
    openMap();
    EXPECT_EQ(cards(), "CCO--");
    tapTagged(3, top<DailyBonus>());
    // The text "1000" plus the 2500 coins of day 3; that gift has no stars, so the 50 below stays.
    EXPECT_EQ(progress().getJinbiCount(), 3500);
    EXPECT_EQ(progress().getStarCount(), 50);
    EXPECT_EQ(progress().getDilyBonus(), 3);
    EXPECT_EQ(file.read("Land_1_StarCount"), Database::Value(std::string("many"))) << "read, and not written";
}

TEST_F(DailyBonusTest, ClosingWithoutAClaimForfeitsTodaysGiftButTheMapKeepsOfferingTheCards)
{
    openOn(2, 20260409, 2026, 4, 10);
    closeTop();
    EXPECT_FALSE(top<DailyBonus>());
    // Closing stores today as seen although nothing was claimed. The next opening therefore finds
    // the same day with a run of 2, and opens no third card.
    EXPECT_EQ(progress().getDailyBonusDate(), 20260410);
    EXPECT_EQ(progress().getLastDengluDay(), progress().getCurrentDengluDay());

    openMap();
    EXPECT_TRUE(top<DailyBonus>()) << "the gift is still unclaimed today";
    EXPECT_EQ(cards(), "CC---");
}

} // namespace
