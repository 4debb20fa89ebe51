/*
 * Runs a countdown beside a revive button, and whichever comes first ends the dialog. updateTime()
 * announces the loss and removes the layer once the count has passed zero, while menuCallBack()
 * checks the stars, revives the hero, takes the price and returns to the battle. With too few
 * stars the dialog stays open and the count goes on.
 */
#include "interface/RecoverLayer.h"

#include "interface/Tips.h"
#include "platform/draw/DigitLabel.h"
#include "platform/draw/Label.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"
#include "services/UserDate.h"

using namespace platform;

namespace {

constexpr int kPriceStars = 5;
constexpr float kCountSeconds = 0.8f;
constexpr Size kDigitCell{77, 104};
constexpr Vec2 kCountdownFromCentre{0, 200};
constexpr Vec2 kButtonFromCentre{0, -190};
constexpr TextStyle kPriceText{.size = 33, .color = {255, 233, 155}, .outline = 2, .outlineColor = {31, 16, 3}};

} // namespace

std::shared_ptr<RecoverLayer> RecoverLayer::create()
{
    return makeNode<RecoverLayer>();
}

void RecoverLayer::extralInit()
{
    const Vec2 centre = visibleSize().center();
    addChild(Sprite::create(image("common/fuhuo_icon.png")), centre);
    addChild(Sprite::create(image("common/fuhuo_timebg.png")), centre + kCountdownFromCentre);
    auto digits = DigitLabel::create(std::to_string(secondsLeft_), image("common/fuohuo_num.png"), kDigitCell);
    countdownLabel_ = addChild(std::move(digits), centre + kCountdownFromCentre);

    const Looks revive{image("common/btn_hufuo_0.png"), image("common/btn_hufuo_1.png")};
    addChild(Button::create(revive, [this](Button&) { menuCallBack(); }), centre + kButtonFromCentre);
    createPricePlate();
    every<&RecoverLayer::updateTime>(kCountSeconds);
}

void RecoverLayer::createPricePlate()
{
    Sprite* plate = addChild(Sprite::create(image("common/fuhuo_numbg.png")), Vec2{visibleSize().width / 2, 100});
    const Size size = plate->getContentSize();
    const Picture star = image("common/star.png");
    // Half the icon's width plus 30 leaves a gap of 30 units to the plate's left edge, however
    // wide the icon is.
    plate->addChild(Sprite::create(star), Vec2{star->size.width / 2 + 30, size.height / 2});
    plate->addChild(Label::create(std::to_string(-kPriceStars), kPriceText), Vec2{size.width - 80, size.height / 2});
}

void RecoverLayer::updateTime()
{
    // The count is lowered before it is tested, so 0 is still shown for one tick. From 5, five
    // ticks show 4 down to 0 and the sixth loses the battle: six intervals of 0.8 seconds make
    // 4.8.
    if (--secondsLeft_ >= 0) {
        countdownLabel_->setText(std::to_string(secondsLeft_));
        return;
    }
    notify(notice::kGameLost);
    removeFromParent();
}

void RecoverLayer::menuCallBack()
{
    auto* progress = PlayerDateCenter::getInstance();
    if (progress->getStarCount() < kPriceStars) {
        addChild(Tips::createWithType("星星不足！"));
        return;
    }
    UserDate::getInstance()->fuhuo();
    progress->addStarCount(-kPriceStars);
    returnToBattle();
}
