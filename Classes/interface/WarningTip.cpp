/*
 * Fades a glow in and out without end until the tip removes itself. After extralInit has built the
 * glow, setMode has to be called, as it alone schedules the removal: once after two seconds, or by
 * a check of the hit points each frame.
 */
#include "interface/WarningTip.h"

#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/UserDate.h"

#include <cmath>

using namespace platform;

namespace {

constexpr float kGlowStretch = 1.8333334f;
constexpr float kFadeSeconds = 0.8f;
constexpr float kTimedSeconds = 2;

} // namespace

std::shared_ptr<WarningTip> WarningTip::create()
{
    return makeNode<WarningTip>();
}

void WarningTip::extralInit()
{
    Sprite* glow = addChild(Sprite::create(image("common/warning_bp.png")), Vec2{visibleSize().width / 2, 0});
    glow->setAnchor({0.5f, 0});
    glow->setScaleX(kGlowStretch);
    glow->run(act::forever(act::sequence(act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds))));
}

void WarningTip::setMode(bool timed)
{
    if (timed) {
        after<&WarningTip::updateOnce>(kTimedSeconds);
    } else {
        eachFrame<&WarningTip::update>();
    }
}

void WarningTip::updateOnce()
{
    removeFromParent();
}

void WarningTip::update()
{
    const auto* party = UserDate::getInstance();
    // Trunc drops the fraction first: with a maximum of 100 the limit is 30, so 30.9 still counts
    // as low and 31 ends the warning.
    if (std::trunc(party->getPlayerHp()) > kLowHpShare * party->getPlayerMaxHp()) {
        notify(notice::kWarningOver);
        removeFromParent();
    }
}
