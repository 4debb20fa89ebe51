/*
 * Works out where a skeleton's slots stand at a given time. `set` samples each bone's tracks,
 * joins the result to the parent's transform, and then gives each slot its bone's transform with
 * its attachment and colour. Both lists get their size in the constructor and are overwritten by
 * every call, so a pose keeps nothing from the one before.
 */
#include "platform/skeleton/SkeletonPose.h"

#include <algorithm>

namespace platform {
namespace {

using Data = SkeletonData;

/// Overshoots by a tenth.
constexpr float kBackTension = 1.70158f;

// Empty tracks stand in when there is no animation, so the setup pose takes the same path as any
// other.
const Data::BoneTracks kStillBone;
const Data::SlotTracks kStillSlot;

// Turns the share of time passed into the share of the way covered. Back goes past 1 before it
// settles: at 0.5 it gives about 1.09. Step stays at 0, and the jump comes when `sample` moves on
// to the next key.
float ease(Data::Easing easing, float t)
{
    const float left = 1 - t;
    switch (easing) {
    case Data::Easing::Smooth: return t * t * (3 - 2 * t);
    case Data::Easing::In: return t * t;
    case Data::Easing::Out: return 1 - left * left;
    case Data::Easing::Back: return 1 + left * left * (kBackTension - (kBackTension + 1) * left);
    case Data::Easing::Step: return 0;
    case Data::Easing::Linear: break;
    }
    return t;
}

float blend(float from, float to, float share)
{
    return from + (to - from) * share;
}

Vec2 blend(Vec2 from, Vec2 to, float share)
{
    return from + (to - from) * share;
}

Color blend(Color from, Color to, float share)
{
    const auto channel = [share](float a, float b) {
        // Adding a half rounds to the nearest whole. The clamp is needed because Back can
        // overshoot: from 200 to 0 with a share of 1.1 gives -20, which must become 0 and not wrap
        // round.
        return static_cast<std::uint8_t>(std::clamp(blend(a, b, share) + 0.5f, 0.0f, float{kOpaque}));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// A track has a handful of keys, which a plain scan finds soonest.
template <typename Value>
auto firstKeyAfter(const Data::Track<Value>& track, float seconds)
{
    // A key counts as reached at its exact time.
    return std::ranges::find_if(track, [seconds](const Data::Key<Value>& key) { return key.time > seconds; });
}

// Holds the first value before the first key and the last value after the last. Between a key of
// 10 at second 1 and a linear one of 20 at second 3, second 2 gives a share of 0.5 and so 15.
template <typename Value>
Value sample(const Data::Track<Value>& track, float seconds, Value unkeyed)
{
    if (track.empty()) {
        return unkeyed;
    }
    const auto next = firstKeyAfter(track, seconds);
    if (next == track.begin()) {
        return next->value;
    }
    const Data::Key<Value>& last = next[-1];
    if (next == track.end()) {
        return last.value;
    }
    // The next key lies after `seconds` and the last one does not, so the divisor is above zero
    // even where keys share a time.
    return blend(last.value, next->value, ease(next->easing, (seconds - last.time) / (next->time - last.time)));
}

// Keys are relative to the setup pose: position and rotation are added, scale is multiplied. A
// bone turned by 30 with a key of 15 stands at 45.
Affine placeBone(const Data::Bone& bone, const Data::BoneTracks& tracks, float seconds)
{
    const Vec2 scale = sample(tracks.scale, seconds, Vec2{1, 1});
    return Affine::place(bone.position + sample(tracks.position, seconds, Vec2{}),
                         bone.rotation + sample(tracks.rotation, seconds, 0.0f),
                         {bone.scale.x * scale.x, bone.scale.y * scale.y});
}

} // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : data_(&data), bones_(data.bones().size()), slots_(data.slots().size())
{
    set(nullptr, 0);
}

void SkeletonPose::set(const SkeletonData::Animation* animation, float seconds)
{
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Data::Bone& bone = data_->bones()[i];
        const Affine local = placeBone(bone, animation ? animation->bones[i] : kStillBone, seconds);
        // Relies on parents coming first: a later parent would still hold the transform of the
        // previous pose.
        bones_[i] = bone.parent == Data::kNone ? local : bones_[bone.parent] * local;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Data::Slot& slot = data_->slots()[i];
        const Data::SlotTracks& tracks = animation ? animation->slots[i] : kStillSlot;
        // Indices cannot be blended, so an attachment changes at its key and ignores the easing.
        // Before the first key the setup attachment shows, whereas a keyed colour already has its
        // first key's value.
        const auto next = firstKeyAfter(tracks.attachment, seconds);
        const int shown = next == tracks.attachment.begin() ? slot.attachment : next[-1].value;
        slots_[i] = {shown == Data::kNone ? nullptr : &data_->attachments()[shown], bones_[slot.bone],
                     sample(tracks.color, seconds, slot.color), slot.additive};
    }
}

} // namespace platform
