/*
 * Plays the hit animation of a given id once; id 3, for instance, starts from the frame
 * "hit_3_0.png".
 */
#include "enemies/HitEffect.h"

#include "platform/core/Format.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"

using namespace platform;

std::shared_ptr<HitEffect> HitEffect::createWithId(int id)
{
    return makeNode<HitEffect>(id);
}

void HitEffect::extralInit(int id)
{
    playOnce(frame(format("hit_%d_0.png", id)), AnimationManager::getInstance()->getHiteffectAnimation(id));
}
