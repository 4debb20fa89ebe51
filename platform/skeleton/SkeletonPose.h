#pragma once

#include "platform/skeleton/SkeletonData.h"

namespace platform {

/// Where the slots of a skeleton stand at one moment. It takes its memory once; posing allocates nothing.
class SkeletonPose {
public:
    struct Slot {
        /// Null while the slot is empty.
        const SkeletonData::Attachment* attachment = nullptr;
        /// From the space of the attachment's bounds to the skeleton's.
        Affine transform;
        Color color;
        bool additive = false;
    };

    /// Starts in the setup pose. The data must outlive the pose.
    explicit SkeletonPose(const SkeletonData& data);

    /// Poses one of the skeleton's own animations, or the setup pose for null. Looping is up to the caller.
    void set(const SkeletonData::Animation* animation, float seconds);

    /// In the order of SkeletonData::slots.
    const std::vector<Slot>& slots() const { return slots_; }

private:
    const SkeletonData* data_;
    std::vector<Affine> bones_;
    std::vector<Slot> slots_;
};

} // namespace platform
