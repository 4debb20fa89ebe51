/*
 * Loops a flight picture during a short diagonal fall, then plays a burst and removes itself. The
 * fall is relative, so the caller must place the meteor before calling move: from (600, 500) it
 * bursts at (344, 244).
 */
#include "interface/BishaSkillEffect.h"

#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

constexpr Vec2 kFall{-256, -256};
constexpr float kFallSeconds = 0.15f;

} // namespace

std::shared_ptr<BishaSkillEffect> BishaSkillEffect::create()
{
    return makeNode<BishaSkillEffect>();
}

void BishaSkillEffect::extralInit()
{
    setPicture(frame("bisha_0.png"));
    run(act::forever(act::animate(AnimationManager::getInstance()->getBishaEffect_move_Animation())));
}

void BishaSkillEffect::move()
{
    run(act::sequence(act::moveBy(kFallSeconds, kFall), act::call([this] { moveEndCallBack(); })));
}

void BishaSkillEffect::moveEndCallBack()
{
    const Animation burst = AnimationManager::getInstance()->getBishaEffect_explo_Animation();
    // The flight animation loops forever and would go on changing the picture during the burst.
    stopAllActions();
    run(act::sequence(act::animate(burst), act::removeSelf()));
}
