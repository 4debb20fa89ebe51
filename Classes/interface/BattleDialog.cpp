/*
 * Supplies the parts that battle dialogs share. Construction takes over the touches and fades the
 * dimmer in; a derived dialog then adds its panel and close button, and closing resumes the battle
 * before the dialog is removed.
 */
#include "interface/BattleDialog.h"

#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "services/SceneManager.h"

using namespace platform;

namespace {

constexpr Vec2 kDimmerScale{500, 300};
constexpr float kDimSeconds = 0.2f;
constexpr int kPanelDepth = 1;

} // namespace

BattleDialog::BattleDialog()
{
    swallowTouches();
    dimmer_ = addChild(Sprite::create(image("common/bg.png")), visibleSize().center());
    dimmer_->setScale(kDimmerScale.x, kDimmerScale.y);
    dimmer_->setOpacity(0);
    dimmer_->run(act::fadeIn(kDimSeconds));
}

Sprite* BattleDialog::addPanel(std::string_view path)
{
    return addChild(Sprite::create(image(path)), visibleSize().center(), kPanelDepth);
}

void BattleDialog::addCloseButton(Node& panel, std::function<void()> onClick)
{
    const Looks looks{image("common/btn_cancle_0.png"), image("common/btn_cancle_1.png")};
    const Vec2 corner{panel.getContentSize().width, panel.getContentSize().height};
    auto button = Button::create(looks, [onClick = std::move(onClick)](Button&) { onClick(); });
    button->setAnchor({0, 0.5f});
    // The anchor is the middle of the button's left edge. A 60 by 60 button on a 400 by 300 panel
    // is put at (370, 270), so it juts out 30 to the right and ends level with the top.
    panel.addChild(std::move(button), corner - looks.normal->size.center());
}

void BattleDialog::liftDimmer(float seconds)
{
    // A fade-in still under way would otherwise compete for the opacity.
    dimmer_->stopAllActions();
    dimmer_->run(act::fadeOut(seconds));
}

void BattleDialog::resumeBattle()
{
    SceneManager::revursivelyResumeAllChildren(getParent());
}

void BattleDialog::returnToBattle()
{
    // Resuming goes through the parent, so it has to precede the removal.
    resumeBattle();
    removeFromParent();
}
