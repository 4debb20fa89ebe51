#pragma once

#include "tools/bake/Image.h"
#include "tools/bake/Job.h"

namespace bake {

/// A picture that is yet to be drawn, either into a file of its own or into a sheet.
struct Picture {
    Path source;
    /// Every file that drawing it reads, the source included.
    std::vector<Path> inputs;
    /// The file under the baked folder, or the frame's name.
    std::string name;
    /// The sheet's property list under the baked folder; empty for a file.
    std::string sheet;
    /// May be called on any thread; fails by throwing.
    std::function<Image()> draw;
};

/// Draws pictures side by side; a fault names the picture and its source.
std::vector<Image> drawAll(const std::vector<Picture>& pictures);

/// A job for each file and one for each sheet, whichever sources its frames come from.
std::vector<Job> pictureJobs(const std::vector<Picture>& pictures, const Path& baked);

} // namespace bake
