/*
 * Forwards each request to the one AnimationFactory and returns its result unchanged. It holds no
 * state of its own, so caching, frame ranges and frame times are all decided in the factory, and
 * resetting the factory needs no matching step here.
 */
#pragma once

#include "services/AnimationFactory.h"

/// Where the rest of the game asks for its skeletons and frame animations.
class AnimationManager : public Singleton<AnimationManager> {
public:
    using Skeleton = AnimationFactory::Skeleton;
    using Animation = platform::Animation;

    // The three skeleton getters load an id's files on the first request and reuse the loaded data
    // afterwards, so the first request for an id is the costly one.
    Skeleton getMonsterSkeletonAnimationById(int id) { return factory().createMonsterSkeletonAnimation(id); }
    Skeleton getEffectSkeletonAnimationById(int id) { return factory().createEffectSkeletonAnimation(id); }
    Skeleton getMapUintSkeletonAnimationById(int id) { return factory().createMapUintSkeletonAnimation(id); }

    // The id is ignored: each value gives the same coin animation.
    Animation getCoinAnimationById(int /*id*/) { return factory().createCoinAnimation(); }
    Animation getLightningEffectAnimation() { return factory().createLightningEffectAnimation(); }
    // Served from the factory's cache after the first request for an id, as a copy that the caller
    // may change.
    Animation getBulletAnimation(int id) { return factory().createBulletAnimation(id); }
    Animation getTransferEffectAnimation() { return factory().createTransferEffectAnimation(); }
    Animation getTransferDoorEffectAnimation() { return factory().createTransferDoorEffectAnimation(); }
    Animation getHuoyanEffectAnimation() { return factory().createHuoyanEffectAnimation(); }
    Animation getBossHudunEffectAnimation() { return factory().createBossHudunEffectAnimation(); }
    Animation getShidongIdleEffectAnimation() { return factory().createShidongIdleEffectAnimation(); }
    Animation getShidongBorthEffectAnimation() { return factory().createShidongBorthEffectAnimation(); }
    Animation getJianyuAnimation() { return factory().createJianyuAnimation(); }
    Animation getElectricityEffectAnimation() { return factory().createElectricityEffectAnimation(); }
    Animation getYanjiangFireEffectAnimation() { return factory().createYanjiangFireEffectAnimation(); }
    // The id selects the pictures by name; an id without pictures in the loaded sheets gives an
    // animation with no frames.
    Animation getRoleCritEffectAnimationById(int id) { return factory().createRoleCritEffectAnimation(id); }
    Animation getHiteffectAnimation(int id) { return factory().createHiteffectAnimation(id); }
    // The other cached frame animation besides the bullets; the rest are searched for again on
    // each call, so a caller that needs one often may prefer to keep it.
    Animation getBloodEffectAnimation() { return factory().createBloodEffectAnimation(); }
    Animation getHuoyanQuanEffectAnimation() { return factory().createHuoyanQuanEffectAnimation(); }
    Animation getXYJEffectAnimation() { return factory().createXYJEffectAnimation(); }
    Animation getSpeedDownEffectAnimation() { return factory().createSpeedDownEffectAnimation(); }
    // Covers frames 1 and 2 of a numbered series that the explo getter continues from 3 to 8.
    Animation getBishaEffect_move_Animation() { return factory().createBishaEffect_move_Animation(); }
    Animation getBishaEffect_explo_Animation() { return factory().createBishaEffect_explo_Animation(); }
    Animation getPowerEffectAnimation() { return factory().createPowerEffectAnimation(); }
    Animation getPower2EffectAnimation() { return factory().createPower2EffectAnimation(); }
    Animation getKengEffectAnimation(int id) { return factory().createKengEffectAnimation(id); }

private:
    // Asks for the instance on each call instead of storing a pointer, so nothing here can go
    // stale.
    static AnimationFactory& factory() { return *AnimationFactory::getInstance(); }
};
