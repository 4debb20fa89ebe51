/*
 * Plays the shield in three stages linked by callbacks: the frames rise, the full shield holds,
 * and the frames run backwards before the node removes itself. The flag in UserDate is cleared
 * after the last stage, not when the hold ends, and nothing here sets it.
 */
#include "battle/HuDun.h"

#include "platform/draw/Animation.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "services/UserDate.h"

#include <string>

using namespace platform;

namespace {

constexpr float kBaseHoldSeconds = 5;
constexpr float kRiseFrameSeconds = 0.2f;
constexpr float kFadeFrameSeconds = 0.5f;

Picture shieldFrame(int index)
{
    return frame("dun_" + std::to_string(index) + ".png");
}

/// The shield's three pictures, thinnest first.
Animation rising(float frameSeconds)
{
    return {{shieldFrame(1), shieldFrame(2), shieldFrame(3)}, frameSeconds};
}

} // namespace

std::shared_ptr<HuDun> HuDun::create()
{
    return makeNode<HuDun>();
}

void HuDun::extralInit()
{
    // Each purchased level adds a second: level 3 holds for 8 seconds. The rise and the fade come
    // on top of that.
    holdTimeSeconds_ =
        kBaseHoldSeconds + static_cast<float>(PlayerDateCenter::getInstance()->getSkillPurchaseById(SKILL_SHIELD));
    setPicture(shieldFrame(1));
    run(act::sequence(act::animate(rising(kRiseFrameSeconds)), act::call([this] { stratEndCallBack(); })));
}

void HuDun::stratEndCallBack()
{
    // Sets the full shield explicitly, so the hold does not depend on the picture the animation
    // leaves behind.
    setPicture(shieldFrame(3));
    run(act::sequence(act::delay(holdTimeSeconds_), act::call([this] { standEndCallBack(); })));
}

void HuDun::standEndCallBack()
{
    run(act::sequence(act::animate(rising(kFadeFrameSeconds).reversed()),
                      act::call([this] { animationEndCallBack(); })));
}

void HuDun::animationEndCallBack()
{
    UserDate::getInstance()->setHudunState(false);
    removeFromParent();
}
