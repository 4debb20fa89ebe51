/*
 * Turns ids and fixed name prefixes into skeletons and frame animations. Frame animations go
 * through collect, which looks up numbered pictures in the loaded sheets; skeletons go through
 * createSkeleton, which loads a json and atlas pair once per id and cache. Bullets and blood are
 * also kept after the first request, while the remaining frame animations are collected anew on
 * each call. The caches last until destroy.
 */
#include "services/AnimationFactory.h"

#include "platform/core/Format.h"
#include "platform/draw/Graphics.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace {

constexpr float kFrameSeconds = 0.1f;
// Numbering starts at 0, so a bullet has at most ten frames.
constexpr int kLastBulletFrame = 9;

/// Whether a frame that the sheets lack is passed over or ends the run.
enum class Gap { Skipped, Ends };

/// The numbered frames from `first` to `last` that the loaded sheets have.
Animation collect(const std::string& prefix, int first, int last, float frameSeconds = kFrameSeconds,
                  Gap gap = Gap::Skipped)
{
    // Starts without frames and is returned that way if no picture is found, so a caller can
    // receive an empty animation.
    Animation animation{{}, frameSeconds};
    for (int index = first; index <= last; ++index) {
        Picture picture = stage().graphics().findFrame(prefix + std::to_string(index) + ".png");
        if (picture) {
            animation.frames.push_back(std::move(picture));
        } else if (gap == Gap::Ends) {
            // With pictures 0, 1, 2 and 4 present, Ends gives three frames, while Skipped gives
            // four.
            break;
        }
    }
    return animation;
}

} // namespace

// Assigns a fresh object over the existing one: the caches are emptied, but the instance stays at
// the same address.
void AnimationFactory::destroy()
{
    *getInstance() = AnimationFactory();
}

AnimationFactory::Skeleton AnimationFactory::createSkeleton(SkeletonCache& cache, int id, const std::string& path)
{
    // Indexing inserts an empty entry for a new id, and the reference lets the load below fill it
    // in place. If the load gives empty data, the entry stays empty and the next request tries
    // again.
    SkeletonAnimation::Data& data = cache[id];
    if (!data) {
        data = SkeletonAnimation::load(path + ".json", path + ".atlas");
    }
    return SkeletonAnimation::create(data);
}

AnimationFactory::Skeleton AnimationFactory::createMonsterSkeletonAnimation(int id)
{
    return createSkeleton(monsters_, id, format("newMonster/%d", id));
}

AnimationFactory::Skeleton AnimationFactory::createEffectSkeletonAnimation(int id)
{
    // Id 7 reads effect/7_effect.json and effect/7_effect.atlas.
    return createSkeleton(effects_, id, format("effect/%d_effect", id));
}

AnimationFactory::Skeleton AnimationFactory::createMapUintSkeletonAnimation(int id)
{
    return createSkeleton(mapUnits_, id, format("mapUint/%d", id));
}

Animation AnimationFactory::createBulletAnimation(int id)
{
    auto cached = bullets_.find(id);
    // Frames are collected only on a miss. An id without a frame 0 is stored as an empty animation
    // and not looked up again until destroy.
    if (cached == bullets_.end()) {
        cached = bullets_.emplace(id, collect(format("bullet_%d_", id), 0, kLastBulletFrame, kFrameSeconds, Gap::Ends))
                     .first;
    }
    return cached->second;
}

Animation AnimationFactory::createBloodEffectAnimation()
{
    // The optional is set even when no frame was found, so the search runs once between two calls
    // of destroy.
    if (!blood_) {
        blood_ = collect("blood_", 1, 9);
    }
    return *blood_;
}

Animation AnimationFactory::createCoinAnimation() const
{
    // Five frames at 0.15 seconds make a run of 0.75 seconds when all are present.
    return collect("coin_", 0, 4, 0.15f);
}

Animation AnimationFactory::createLightningEffectAnimation() const
{
    return collect("shandian_", 1, 4);
}

Animation AnimationFactory::createTransferEffectAnimation() const
{
    return collect("10053_effect3_", 1, 5);
}

Animation AnimationFactory::createTransferDoorEffectAnimation() const
{
    return collect("door", 1, 3);
}

Animation AnimationFactory::createHuoyanEffectAnimation() const
{
    return collect("huoyan_", 0, 2);
}

Animation AnimationFactory::createBossHudunEffectAnimation() const
{
    return collect("10082hudun_", 0, 4);
}

Animation AnimationFactory::createShidongIdleEffectAnimation() const
{
    return collect("shidong_idle_", 0, 9);
}

Animation AnimationFactory::createShidongBorthEffectAnimation() const
{
    return collect("shidong_borth_", 0, 9);
}

Animation AnimationFactory::createJianyuAnimation() const
{
    return collect("bullet_10052_jianyu_", 0, 9);
}

Animation AnimationFactory::createElectricityEffectAnimation() const
{
    return collect("10051_effect_", 0, 9);
}

Animation AnimationFactory::createYanjiangFireEffectAnimation() const
{
    return collect("20008_effect_", 0, 9);
}

Animation AnimationFactory::createRoleCritEffectAnimation(int id) const
{
    // The id is part of the picture name: id 5 looks for 5_crit_1.png to 5_crit_9.png.
    return collect(format("%d_crit_", id), 1, 9);
}

Animation AnimationFactory::createHiteffectAnimation(int id) const
{
    return collect(format("hit_%d_", id), 1, 9);
}

Animation AnimationFactory::createHuoyanQuanEffectAnimation() const
{
    return collect("90002_bigfire_", 1, 9);
}

Animation AnimationFactory::createXYJEffectAnimation() const
{
    return collect("yanjing_", 0, 9);
}

Animation AnimationFactory::createSpeedDownEffectAnimation() const
{
    return collect("90003_jiansu_", 1, 9);
}

Animation AnimationFactory::createBishaEffect_move_Animation() const
{
    // Shares its prefix with the next method, which takes over at frame 3; renumbering the
    // pictures affects both.
    return collect("bisha_", 1, 2);
}

Animation AnimationFactory::createBishaEffect_explo_Animation() const
{
    return collect("bisha_", 3, 8, 0.15f);
}

Animation AnimationFactory::createPowerEffectAnimation() const
{
    // Nine frames at half the usual frame time last 0.45 seconds instead of 0.9.
    return collect("power_effect_", 1, 9, 0.05f);
}

Animation AnimationFactory::createPower2EffectAnimation() const
{
    return collect("power2_effect_", 1, 9);
}

Animation AnimationFactory::createKengEffectAnimation(int id) const
{
    return collect(format("%d_keng_", id), 1, 9);
}
