#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace bake {

/// A picture's place in its run. A picture on its own is a run of one.
struct RunStep {
    int index = 0;
    int count = 1;
    /// The number in its name.
    int number = 0;
};

struct RunName {
    std::string name;
    RunStep step;
};

/// `hit_{0..2}.png` gives three names; a name without a range gives itself.
std::vector<RunName> expandRun(const std::string& pattern);

/// Turns the animations under `root` into the attributes that they give at one step, and `{n}` into its number.
void freeze(pugi::xml_node root, const RunStep& step);

} // namespace bake
