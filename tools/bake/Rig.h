#pragma once

#include "tools/bake/Image.h"
#include "tools/bake/Job.h"

namespace bake {

constexpr std::string_view kRigEnding = ".rig.json";

/// A rig as the game loads it.
struct BakedRig {
    std::string skeleton;
    std::string atlas;
    Image page;
};

BakedRig bakeRig(const Path& file);

/// The job that writes a rig's skeleton, atlas and page; none for a rig that is only there to be extended.
std::vector<Job> rigJobs(const Path& file, const Path& baked);

} // namespace bake
