/*
 * Shows the cards of the login bonus and pays out the gift of the day that is due. extralInit
 * works out a state for each day from the stored count of claimed days, and createMenu turns these
 * states into stamps, greyed buttons or a turning glow. A tap leads to menuCallBack, which saves
 * the claim and closes the round in one go. The destructor closes the round as well, so a popup
 * left without a claim also counts as shown for its day.
 */
#include "screens/DailyBonus.h"

#include "interface/Tips.h"
#include "platform/core/Format.h"
#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "screens/ScreenStyle.h"
#include "services/LoginDays.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"

using namespace platform;

namespace {

// One card and its payout. A gift of one kind leaves the other count at 0, so that a claim can add
// both without asking which it is.
struct Gift {
    const char* day;
    const char* award_info;
    int coins;
    int stars;
    const char* message;
};

constexpr std::array<Gift, kBonusDayCount> kGifts{{
    {"第\n一\n天", "500金币", 500, 0, "领取500金币！"},
    {"第\n二\n天", "2颗星星", 0, 2, "领取2个星星！"},
    {"第\n三\n天", "2500金币", 2500, 0, "领取2500金币！"},
    {"第\n四\n天", "4颗星星", 0, 4, "领取4个星星！"},
    {"第\n五\n天", "神秘大礼", 5000, 5, "领取5000金币，5个星星!"},
}};

constexpr std::array<Vec2, kBonusDayCount> kCardsAt{{{301, 392}, {552, 392}, {177, 162}, {429, 162}, {682, 162}}};
constexpr TextStyle kDayCaption{.size = 30, .color = screen::kPale, .align = Align::Center};
constexpr TextStyle kGiftCaption{.size = 22, .color = {81, 54, 12}};
constexpr Color kLockedLabel{155, 155, 155};
constexpr int kCardFrontDepth = 2;
// 20 degrees in 0.2 seconds make a full turn every 3.6 seconds.
constexpr float kGlowTurnDegrees = 20;
constexpr float kGlowTurnSeconds = 0.2f;
constexpr float kClaimStampAboveButton = 20;

/// A day claimed before: the stamp stands on the foot of the card, in place of its button.
void stamp(Node& card)
{
    auto mark = Sprite::create(frame("denglu_lingqu.png"));
    const float y = mark->getContentSize().height / 2;
    card.addChild(std::move(mark), {card.getContentSize().width / 2, y}, kCardFrontDepth);
}

// Fits a card to the state of its day. A claimable day leaves the button as it was created and
// adds the glow at depth 0, behind the picture.
void showState(DailyBonus::DayState state, Sprite& card, Vec2 pictureAt, Button& claim, Sprite& claimLabel)
{
    switch (state) {
    case DailyBonus::DAY_CLAIMED:
        stamp(card);
        claim.setVisible(false);
        break;
    case DailyBonus::DAY_LOCKED:
        claim.setEnabled(false);
        claim.setColor(screen::kGreyed);
        claimLabel.setColor(kLockedLabel);
        break;
    case DailyBonus::DAY_CLAIMABLE: {
        Sprite* glow = card.addChild(Sprite::create(frame("light_effect.png")), pictureAt, 0);
        // menuCallBack finds the glow by this name to take it away after the claim.
        glow->setName("light");
        glow->run(act::forever(act::rotateBy(kGlowTurnSeconds, kGlowTurnDegrees)));
    }
    }
}

} // namespace

std::shared_ptr<DailyBonus> DailyBonus::create()
{
    return makeNode<DailyBonus>();
}

DailyBonus::~DailyBonus()
{
    // The callback works on this object, so it has to run before the destructor returns.
    PlayerDateCenter::getInstance()->saveTogether([this] { closeRound(); });
}

void DailyBonus::closeRound()
{
    auto* progress = PlayerDateCenter::getInstance();
    progress->saveLastDengluDay(progress->getCurrentDengluDay());
    progress->saveDailyBonusDate(roundDay);
}

void DailyBonus::extralInit()
{
    auto* progress = PlayerDateCenter::getInstance();
    // Held from the opening on, so that a popup still open after midnight closes the round of its
    // own day.
    roundDay = login::seenDay();
    // A missed day has started the run again already, when the day was seen. A completed run starts again at the
    // next opening, even on the day its last gift was taken, though not on a day that a clock set back shows.
    const bool taken = progress->getDayliyLingquState();
    const bool setBack = login::today() < roundDay;
    int claimed = progress->getDilyBonus();
    if (claimed == kBonusDayCount) {
        progress->saveDailyBonus(0);
        claimed = 0;
    }
    // The stored count is also the number of the last day claimed: with 2, days 1 and 2 are
    // claimed and the rest start as locked.
    for (int day = 1; day <= kBonusDayCount; ++day) {
        dayState[day - 1] = day <= claimed ? DAY_CLAIMED : DAY_LOCKED;
    }
    // At a count of 0 the first day is due unless a gift is taken and the clock is set back; later
    // days need an untaken gift and an open round. The count is below kBonusDayCount here, so it
    // is a valid index: with 2 it picks the third card.
    if (claimed == 0 ? !taken || !setBack : !taken && login::isBonusRoundOpen()) {
        dayState[claimed] = DAY_CLAIMABLE;
    }

    const Pages pages = buildBook("worldmap/renwu_bg.png", "denglu_title.png");
    createMenu(*pages.left);
    createCancleMenu(*pages.right);
    slideIn();
}

void DailyBonus::createMenu(Sprite& page)
{
    for (int day = 1; day <= kBonusDayCount; ++day) {
        Sprite* card = page.addChild(Sprite::create(frame("denglu_item_bg.png")), kCardsAt[day - 1]);
        const Size size = card->getContentSize();
        const Vec2 pictureAt{size.width / 2 + 25, size.height / 2 + 40};
        card->addChild(Sprite::create(frame(format("day_%d.png", day))), pictureAt, kCardFrontDepth);
        Label* dayCaption = card->addChild(Label::create(kGifts[day - 1].day, kDayCaption), {40, size.height - 60});
        dayCaption->setAnchor({0.5f, 1});
        card->addChild(Label::create(kGifts[day - 1].award_info, kGiftCaption), {size.width / 2 + 15, 80});

        auto button = Button::create({frame("btn_denglu_0.png"), frame("btn_denglu_1.png"), frame("btn_denglu_2.png")},
                                     [this](Button& tapped) { menuCallBack(tapped); });
        button->setTag(day);
        const Size buttonSize = button->getContentSize();
        Sprite* label = button->addChild(Sprite::create(frame("denglu_lingqu_info.png")),
                                         {buttonSize.width / 2, buttonSize.height / 2 + 2});
        Button* claim =
            card->addChild(std::move(button), {size.width / 2 + 15, buttonSize.height / 2 + 15}, kCardFrontDepth);
        showState(dayState[day - 1], *card, pictureAt, *claim, *label);
    }
}

void DailyBonus::createCancleMenu(Sprite& page)
{
    addCornerCloseButton(page, 1, [this] { cancelCallBack(); });
}

void DailyBonus::menuCallBack(Button& button)
{
    const int day = button.getTag();
    Node* card = button.getParent();
    card->addChild(Sprite::create(frame("denglu_lingqu.png")), button.getPosition() + Vec2{0, kClaimStampAboveButton});
    if (Node* glow = card->getChildByName("light")) {
        glow->removeFromParent();
    }
    // Hidden so that the same gift can't be claimed by a second tap.
    button.setVisible(false);

    const Gift& gift = kGifts[day - 1];
    auto* progress = PlayerDateCenter::getInstance();
    progress->saveTogether([&] {
        progress->saveDailyBonus(day);
        progress->addJinbiCount(gift.coins);
        progress->addStarCount(gift.stars);
        progress->saveDayliyLingquState(true);
        // Today is seen now, also if the process ends before the popup goes.
        closeRound();
    });
    addOverBook(Tips::createWithType(gift.message));
    dayState[day - 1] = DAY_CLAIMED;
    // Sent after the save, as the map reads its totals from the store.
    notify(notice::kTotalsChanged);
}

void DailyBonus::cancelCallBack()
{
    close(true);
}
