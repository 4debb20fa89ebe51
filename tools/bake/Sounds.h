#pragma once

#include "tools/bake/Job.h"
#include "tools/bake/Loudness.h"

namespace bake {

/// One job for each tune and effect in a .sounds file. Throws if the file cannot be understood.
std::vector<Job> soundJobs(const Path& source, const Path& baked);

/// A baked MP3 as the game hears it: stereo at 44.1 kHz, without the encoder's padding. Throws if it cannot be read.
Samples decodeSound(const Path& file);

} // namespace bake
