#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// One piece of baking. It runs, beside others, when an input or the tool has changed or an output is missing.
/// It fails by throwing any std::exception, which is reported after the name of its source.
struct Job {
    Path source;
    /// Every file that the job reads, the source included.
    std::vector<Path> inputs;
    /// Every file that it writes, under Folders::baked. Their folders exist by the time it runs.
    std::vector<Path> outputs;
    std::function<void()> run;
};

/// Where a bake reads and writes; all are absolute.
struct Folders {
    Path art;
    Path assets;
    Path baked;
};

/// A job that reports a source which could not even be planned, so that the other sources are still baked.
Job failedJob(const Path& source, const std::string& message);

} // namespace bake
