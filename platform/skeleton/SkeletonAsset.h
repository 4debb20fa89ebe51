#pragma once

#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>

namespace platform {

class Texture;

/// A loaded skeleton with the page that holds its parts.
struct SkeletonAsset {
    std::string path;
    SkeletonData skeleton;
    std::shared_ptr<Texture> texture; ///< None if the page is missing.
};

} // namespace platform
