#pragma once

#include "platform/skeleton/SkeletonAnimation.h"

/// The tutorials' hand, which keeps tapping the point on which it stands.
class PointingHand : public platform::SkeletonAnimation {
public:
    static std::shared_ptr<PointingHand> create(float scale = 1);

    explicit PointingHand(float scale);
};
