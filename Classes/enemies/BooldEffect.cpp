/*
 * Plays the blood animation once from its first frame, using the playback inherited from
 * OneShotEffect.
 */
#include "enemies/BooldEffect.h"

#include "services/AnimationManager.h"
#include "services/NodeFactory.h"

using namespace platform;

std::shared_ptr<BooldEffect> BooldEffect::create()
{
    return makeNode<BooldEffect>();
}

void BooldEffect::extralInit()
{
    playOnce(frame("blood_1.png"), AnimationManager::getInstance()->getBloodEffectAnimation());
}
