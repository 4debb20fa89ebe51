#pragma once

#include "tools/bake/Job.h"

namespace bake {

/// A temporary folder in which a job runs other programs; it is removed with all that they left there.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    Path file(const std::string& name) const { return folder_ / name; }

    /// Runs a program from the PATH, without a shell, and returns what it printed. Throws that text if it fails.
    std::string run(std::vector<std::string> arguments) const;

private:
    Path folder_;
};

} // namespace bake
