#pragma once

#include "platform/skeleton/SkeletonPose.h"
#include "tools/bake/Image.h"

namespace bake {

/// A pose as the game would draw it, over a cross at its origin. `view` is in the skeleton's units.
Image paintPose(const platform::SkeletonPose& pose, const Image& page, const platform::Rect& view, double zoom,
                bool showBoxes);

} // namespace bake
