/*
 * Declares a singleton whose methods either fill a cache or build their result afresh, and
 * constness tells the two apart. The non-const ones go through the maps and the optional below;
 * the const ones search the loaded sheets on each call. Animations are returned by value, so a
 * caller's changes do not reach the cached copy.
 */
#pragma once

#include "platform/draw/Animation.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/Singleton.h"

#include <map>
#include <optional>

/// Builds skeletons and frame animations, and keeps for one battle those that are asked for again and again.
class AnimationFactory : public Singleton<AnimationFactory> {
public:
    using Skeleton = std::shared_ptr<platform::SkeletonAnimation>;
    using Animation = platform::Animation;

    // Call it through the class; it resets the shared instance and thereby drops everything
    // cached.
    static void destroy();

    Skeleton createMonsterSkeletonAnimation(int id);
    Skeleton createEffectSkeletonAnimation(int id);
    Skeleton createMapUintSkeletonAnimation(int id);

    Animation createCoinAnimation() const;
    Animation createLightningEffectAnimation() const;
    Animation createBulletAnimation(int id);
    Animation createTransferEffectAnimation() const;
    Animation createTransferDoorEffectAnimation() const;
    Animation createHuoyanEffectAnimation() const;
    Animation createBossHudunEffectAnimation() const;
    Animation createShidongIdleEffectAnimation() const;
    Animation createShidongBorthEffectAnimation() const;
    Animation createJianyuAnimation() const;
    Animation createElectricityEffectAnimation() const;
    Animation createYanjiangFireEffectAnimation() const;
    Animation createRoleCritEffectAnimation(int id) const;
    Animation createHiteffectAnimation(int id) const;
    Animation createBloodEffectAnimation();
    Animation createHuoyanQuanEffectAnimation() const;
    Animation createXYJEffectAnimation() const;
    Animation createSpeedDownEffectAnimation() const;
    Animation createBishaEffect_move_Animation() const;
    Animation createBishaEffect_explo_Animation() const;
    Animation createPowerEffectAnimation() const;
    Animation createPower2EffectAnimation() const;
    Animation createKengEffectAnimation(int id) const;

private:
    using SkeletonCache = std::map<int, platform::SkeletonAnimation::Data>;

    // Static, so it touches no cache but the one passed in; the path matters only while that cache
    // has no data for the id.
    static Skeleton createSkeleton(SkeletonCache& cache, int id, const std::string& path);

    // Kept apart because the path differs by kind: the same id 5 means newMonster/5 here, but
    // effect/5_effect and mapUint/5 in the next two.
    SkeletonCache monsters_;
    SkeletonCache effects_;
    SkeletonCache mapUnits_;
    std::map<int, Animation> bullets_;
    // Empty means not collected yet, which differs from an animation collected without frames.
    std::optional<Animation> blood_;
};
