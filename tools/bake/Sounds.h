#pragma once

#include "tools/bake/Job.h"

namespace bake {

/// One job for each tune and effect in a .sounds file. Throws if the file cannot be understood.
std::vector<Job> soundJobs(const Path& source, const Path& baked);

} // namespace bake
