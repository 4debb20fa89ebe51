/*
 * Turns a rising combo count into a power burst and draws both on one button. Combo counts come in
 * through raiseCharge, and updateCharge either shows the charge on the bar or, past the limit,
 * enables the button and starts the glow, the icon and the blinking. A press runs
 * powerMenuCallBack, which clears the charge, sets the burst state here and in UserDate, and
 * drains the bar; burstEnd at the end of the drain clears that state again. The blink and the
 * drain both run as actions on powerBar_, so each stops what was running there before it starts.
 */
#include "battle/PowerSkillButton.h"

#include "battle/MonsterContainer.h"
#include "platform/core/Format.h"
#include "platform/draw/Animation.h"
#include "platform/draw/DigitLabel.h"
#include "platform/draw/ProgressBar.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"
#include "services/UserDate.h"

#include <algorithm>
#include <string>

using namespace platform;

namespace {

constexpr int kFullCharge = 99; ///< The charge must pass it.
constexpr Size kDigitCell{25, 29};
constexpr float kComboPulseSeconds = 0.05f;
constexpr float kComboPulseScale = 1.2f;
constexpr float kComboFadeSeconds = 2;
constexpr float kBlinkOutSeconds = 0.5f;
constexpr float kBlinkInSeconds = 0.8f;

constexpr float kMeterY = 14;
constexpr Vec2 kHitTipOffset{1, 32};
constexpr float kGlowRise = 30;
/// The rim leaves a disc clear. A count fits inside it even at the height of its pulse, which it keeps while the
/// finger stays down: two digits at full size, more a little smaller.
constexpr float kCountWidthInsideRim = 78;

// Picks the resting scale so that the pulse, which is 1.2 times larger, still fits the rim. Two
// digits pulse to 1.2 * 2 * 25 = 60, under 78, so the scale stays 1; three would reach 90, so they
// rest at 78 / 90, about 0.87.
float countScale(const std::string& count)
{
    const float pulsedWidth = kComboPulseScale * static_cast<float>(count.size()) * kDigitCell.width;
    return std::min(1.0f, kCountWidthInsideRim / pulsedWidth);
}

} // namespace

std::shared_ptr<PowerSkillButton> PowerSkillButton::create()
{
    return makeNode<PowerSkillButton>();
}

PowerSkillButton::PowerSkillButton()
    : Button({image("common/small_btn_bg.png"), image("common/small_btn_bg_2.png"), image("common/small_btn_bg.png")},
             [this](Button&) { powerMenuCallBack(); })
{}

void PowerSkillButton::extralInit()
{
    const Size size = getContentSize();
    const float middleX = size.width / 2;

    icon_ = addChild(Sprite::create(image("common/skillbtn_4.png")), size.center());
    icon_->setName("icon");
    icon_->setVisible(false);
    addChild(Sprite::create(image("common/small_btn_top.png")), size.center(), 3);

    powerBar_ = addChild(ProgressBar::create(image("common/power_bar.png"), Fill::Upward), Vec2{middleX, kMeterY}, 1);
    powerBar_->setAnchor({0.5f, 0});
    addChild(Sprite::create(image("common/hit_tip.png")), Vec2{middleX, 0} + kHitTipOffset, 2);

    comboLabel_ = addChild(DigitLabel::create("000", image("common/combos_num.png"), kDigitCell), size.center(), 2);
    comboLabel_->setVisible(false);

    powerGlow_ = addChild(Sprite::create(frame("power2_effect_1.png")), Vec2{middleX, size.height / 2 + kGlowRise}, -1);
    powerGlow_->setPassesTouches(true);
    powerGlow_->run(act::forever(act::animate(AnimationManager::getInstance()->getPower2EffectAnimation())));
    powerGlow_->setVisible(false);

    // Starts disabled, so a press can't fire a burst before updateCharge has seen a full charge.
    setEnabled(false);
}

void PowerSkillButton::raiseCharge(int combo)
{
    // Keeps the maximum, so a combo that ends and restarts from a low count takes no charge away.
    powerCharge_ = std::max(powerCharge_, combo);
}

void PowerSkillButton::updateCharge()
{
    // Once ready, nothing more is to be done until the press; going on would restart the blink on
    // every call.
    if (powerReady_) {
        return;
    }
    // Strictly greater: a charge of 99 still only fills the bar, and 100 makes the button ready.
    if (powerCharge_ > kFullCharge) {
        powerReady_ = true;
        setEnabled(true);
        powerGlow_->setVisible(true);
        icon_->setVisible(true);
        powerBar_->stopAllActions();
        powerBar_->setOpacity(255);
        powerBar_->run(act::forever(act::sequence(act::fadeOut(kBlinkOutSeconds), act::fadeIn(kBlinkInSeconds))));
    } else if (!powerBurst_) {
        // Skipped during a burst, when progressTo is moving the bar and a value written here would
        // fight with it.
        powerBar_->setPercentage(static_cast<float>(powerCharge_));
    }
}

void PowerSkillButton::showCombo(int combo)
{
    comboLabel_->setVisible(true);
    comboLabel_->setOpacity(255);
    const std::string count = format("%d", combo);
    const float scale = countScale(count);
    comboLabel_->setText(count);
    // Ends a fade begun by fadeCombo, which would otherwise go on dimming the new count, and an
    // unfinished pulse.
    comboLabel_->stopAllActions();
    comboLabel_->run(act::sequence(act::scaleTo(kComboPulseSeconds, kComboPulseScale * scale),
                                   act::scaleTo(kComboPulseSeconds, scale)));
}

void PowerSkillButton::fadeCombo()
{
    comboLabel_->stopAllActions();
    comboLabel_->run(act::fadeOut(kComboFadeSeconds));
}

void PowerSkillButton::powerMenuCallBack()
{
    powerReady_ = false;
    powerBurst_ = true;
    powerCharge_ = 0;
    // The shared combo count is cleared together with the charge: raiseCharge keeps the highest
    // value it is given, so an old high count passed in again would refill the charge at once.
    MonsterContainer::getInstance()->setCombosCount(0);
    // The blinking may have stopped half faded.
    powerBar_->stopAllActions();
    powerBar_->setOpacity(255);
    setEnabled(false);
    UserDate::getInstance()->setPowerSkillState(true);
    powerBar_->run(act::sequence(act::progressTo(kBurstSeconds, 0), act::call([this] { burstEnd(); })));
}

void PowerSkillButton::burstEnd()
{
    UserDate::getInstance()->setPowerSkillState(false);
    powerGlow_->setVisible(false);
    icon_->setVisible(false);
    powerBurst_ = false;
}
