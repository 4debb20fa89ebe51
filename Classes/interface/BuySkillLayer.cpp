/*
 * Offers extra charges in a dialog over the battle. Pressing the main button saves the new count,
 * announces it and closes; the cross closes without changing anything.
 */
#include "interface/BuySkillLayer.h"

#include "platform/draw/Label.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/Numbers.h"
#include "services/PlayerDateCenter.h"

using namespace platform;

namespace {

constexpr int kChargesPerPurchase = 5;
constexpr Vec2 kIconPosition{220, 335};
constexpr TextStyle kPriceText{.size = 34, .color = {217, 218, 149}, .outline = 2, .outlineColor = {79, 98, 5}};

} // namespace

std::shared_ptr<BuySkillLayer> BuySkillLayer::createWithId(int id)
{
    return makeNode<BuySkillLayer>(id);
}

void BuySkillLayer::extralInit(int id)
{
    skillId_ = id;
    Sprite* panel = addPanel("buyskill/buySkillBg.png");
    const Vec2 centre = panel->getContentSize().center();
    panel->addChild(Sprite::create(image("common/skillbtn_3.png")), kIconPosition);
    panel->addChild(Sprite::create(image("buyskill/skill_info.png")), centre + Vec2{0, -10});
    addCloseButton(*panel, [this] { returnToBattle(); });

    const Looks looks{image("common/shop_item_btn_0.png"), image("common/shop_item_btn_1.png")};
    Button* button = panel->addChild(Button::create(looks, [this](Button&) { buy(); }), Vec2{centre.x, 60});
    button->addChild(Label::create("￥6", kPriceText), button->getContentSize().center());
}

void BuySkillLayer::buy()
{
    // For another id the button simply closes the dialog.
    if (skillId_ == kUltimateStrike) {
        auto* progress = PlayerDateCenter::getInstance();
        // A count of 3 becomes 8. The clamped sum keeps a count near the top of its range from
        // overflowing.
        progress->saveBishaSkillCount(clampedSum(progress->getBishaSkillCount(), kChargesPerPurchase));
        // Sent after the save, so that a listener reading the count finds the new one.
        notify(notice::kChargesChanged);
    }
    // Comes last because it removes the dialog whose members this method uses.
    returnToBattle();
}
