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
        for (Button* button : support::findAll<Button>(top<DailyBonus>())) {
            if (button->getTag() == day && dynamic_cast<Sprite*>(button->getParent())) {
                return button;
            }
        }
        throw std::runtime_error("no card for day " + std::to_string(day));
    }

    /// The days of the run as the cards show them: C claimed, O open to claim, - locked.
    static std::string cards()
    {
        std::string shown;
        for (int day = 1; day <= 5; ++day) {
            const Button* button = claimButton(day);
            shown += !button->isVisible() ? 'C' : button->isEnabled() ? 'O' : '-';
        }
        return shown;
    }

    DailyBonus* openOn(int claimed, int lastDay, int today)
    {
        settleIn();
        openMap();
        progress().saveDailyBonus(claimed);
        progress().saveLastDengluDay(lastDay);
        progress().saveCurrentDengluDay(today);
        DailyBonus* popup = top<MapSelectScene>()->addChild(DailyBonus::create(), 1000);
        advance(kSlideSeconds);
        return popup;
    }
};

struct Showing {
    const char* what;
    int claimed;
    int lastDay;
    int today;
    const char* cards;
    int storedAfter;
    int year = 2026;
};

TEST_F(DailyBonusTest, TheCardsFollowTheRunOfDays)
{
    const Showing cases[] = {
        {"a first launch ever", 0, 0, 200, "O----", 0},
        {"the day after", 2, 99, 100, "CCO--", 2},
        {"a day missed", 3, 97, 100, "O----", 0},
        {"a run completed, the same day", 5, 100, 100, "O----", 0},
        {"today's gift taken", 4, 100, 100, "CCCC-", 4},
        {"a first gift forfeited today", 0, 100, 100, "O----", 0},
        {"31 December to 1 January", 2, 364, 0, "CCO--", 2},
        {"30 December to 1 January", 2, 363, 0, "O----", 0},
        {"31 December of a leap year to 1 January", 2, 365, 0, "CCO--", 2, 2025},
    };
    for (const Showing& c : cases) {
        clock().set(c.year, 1, 1);
        openOn(c.claimed, c.lastDay, c.today);
        EXPECT_EQ(cards(), c.cards) << c.what;
        EXPECT_EQ(progress().getDilyBonus(), c.storedAfter) << c.what;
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
        progress().saveJinbiCount(100);
        progress().saveStarCount(10);
        DailyBonus* popup = openOn(gift.day - 1, 49, 50);
        tapTagged(gift.day, popup);
        EXPECT_EQ(progress().getJinbiCount(), 100 + gift.coins) << gift.day;
        EXPECT_EQ(progress().getStarCount(), 10 + gift.stars) << gift.day;
        EXPECT_EQ(progress().getDilyBonus(), gift.day);
        EXPECT_TRUE(progress().getDayliyLingquState());
        EXPECT_EQ(progress().getLastDengluDay(), 50) << "a process ending now offers nothing more today";
        EXPECT_TRUE(findText(gift.message)) << gift.day;
        EXPECT_TRUE(findText(gift.award_info, popup)) << gift.day;
        EXPECT_EQ(cards().substr(0, gift.day), std::string(gift.day, 'C'));
        EXPECT_TRUE(findText(std::to_string(100 + gift.coins))) << "the map's counters follow";

        const auto stamps = support::findPictures("denglu_lingqu.png", popup);
        ASSERT_EQ(stamps.size(), static_cast<std::size_t>(gift.day));
        EXPECT_EQ(stamps.back()->getPosition(), (claimButton(gift.day)->getPosition() + Vec2{0, 20}))
            << "stamped just over its button";
    }
}

TEST_F(DailyBonusTest, ClosingWithoutAClaimForfeitsTodaysGiftButTheMapKeepsOfferingTheCards)
{
    openOn(2, 99, 100);
    progress().saveDayliyLingquState(false);
    closeTop();
    EXPECT_FALSE(top<DailyBonus>());
    EXPECT_EQ(progress().getLastDengluDay(), 100);

    openMap();
    EXPECT_TRUE(top<DailyBonus>()) << "the gift is still unclaimed today";
    EXPECT_EQ(cards(), "CC---");
}

} // namespace
