/*
 * Plays the mech role's critical-hit animation once, starting from a still frame, as the shards of
 * a monster.
 */
#include "enemies/FensuiEffect.h"

#include "services/AnimationManager.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"

using namespace platform;

std::shared_ptr<FensuiEffect> FensuiEffect::create()
{
    return makeNode<FensuiEffect>();
}

void FensuiEffect::extralInit()
{
    playOnce(frame("90004_crit_1.png"), AnimationManager::getInstance()->getRoleCritEffectAnimationById(ROLE_MECH));
}
