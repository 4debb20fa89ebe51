#pragma once

#include "tools/bake/Job.h"

namespace bake {

/// Every job of a full bake. `font` is the TrueType file that the game writes with.
std::vector<Job> planJobs(const Folders& folders, const Path& font);

} // namespace bake
