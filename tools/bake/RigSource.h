#pragma once

#include "tools/bake/Job.h"

#include <nlohmann/json.hpp>

namespace bake {

/// A rig merged over all that it extends, its `drawing` a full path and its bones after their parents.
struct RigSource {
    nlohmann::json rig;
    std::vector<Path> files;
};

RigSource readRig(const Path& file);

} // namespace bake
