#pragma once

#include "tools/bake/Job.h"

namespace bake {

struct Outcome {
    int jobsDone = 0;
    /// One line for each job that failed, starting with its source.
    std::vector<std::string> faults;
};

/// Runs the jobs that are out of date, side by side, and clears away what no job makes any more.
/// `tool` is the program that does the baking: when it changes, everything is out of date.
Outcome runJobs(std::vector<Job> jobs, const Path& baked, const Path& tool);

} // namespace bake
