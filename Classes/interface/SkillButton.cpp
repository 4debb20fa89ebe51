/*
 * Combines a pressable socket, a cancel button and a radial bar into one skill button. The bar
 * doubles as the state of the cooldown: sweep() disables the button and runs the bar down, and
 * enableIfReady() enables it only when the bar stands at 0. The handlers tell the owner of taps,
 * cancels and the end of a sweep.
 */
#include "interface/SkillButton.h"

#include "platform/core/Format.h"
#include "platform/draw/ProgressBar.h"
#include "platform/scene/Actions.h"
#include "platform/widgets/Button.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

constexpr float kOpeningPercentage = 1;
constexpr float kOpeningSeconds = 0.01f;

} // namespace

std::shared_ptr<SkillButton> SkillButton::create(int icon, bool unlocked, Handlers handlers)
{
    return makeNode<SkillButton>(icon, unlocked, std::move(handlers));
}

void SkillButton::extralInit(int icon, bool unlocked, Handlers handlers)
{
    handlers_ = std::move(handlers);
    unlocked_ = unlocked;

    const Looks socket{image("common/small_btn_bg.png"), image("common/small_btn_bg_2.png")};
    button_ = addChild(Button::create(socket, [this](Button&) { handlers_.tapped(); }));
    button_->addChild(Sprite::create(image(format("common/skillbtn_%d.png", icon))),
                      button_->getContentSize().center());
    cancel_ = addChild(Button::create({image("common/cancel_btn.png")}, [this](Button&) { handlers_.cancelled(); }));
    cancel_->setVisible(false);
    addChild(Sprite::create(image("common/small_btn_top.png")));
    sweep_ = addChild(ProgressBar::create(image("common/skillprogress.png"), Fill::Radial));

    if (unlocked) {
        // A brief sweep from 1 percent makes the first readiness take the same path as the end of
        // a cooldown. SkillPad needs the delay, as its ready handler uses the pointer that it
        // stores only after create() has returned.
        sweep(kOpeningPercentage, kOpeningSeconds);
    } else {
        disable();
        addChild(Sprite::create(image("common/lock.png")));
    }
}

void SkillButton::startCooldown(float seconds)
{
    // SkillPad reads the cross to tell whether a skill can be disarmed, so it must be gone once
    // the cooldown starts.
    showCancel(false);
    sweep(100, seconds);
}

void SkillButton::disable()
{
    button_->setEnabled(false);
}

void SkillButton::enableIfReady()
{
    // The bar of a locked button may stand at 0 too, hence the separate flag.
    if (unlocked_ && sweep_->getPercentage() == 0) {
        button_->setEnabled(true);
    }
}

bool SkillButton::showsCancel() const
{
    return cancel_->isVisible();
}

void SkillButton::showCancel(bool shown)
{
    cancel_->setVisible(shown);
}

void SkillButton::sweep(float fromPercentage, float seconds)
{
    disable();
    // Drops a sweep still under way, whose end would otherwise report ready in the middle of the
    // new one.
    sweep_->stopAllActions();
    sweep_->setPercentage(fromPercentage);
    sweep_->run(act::sequence(act::progressTo(seconds, 0), act::call([this] {
                                  enableIfReady();
                                  handlers_.ready();
                              })));
}
