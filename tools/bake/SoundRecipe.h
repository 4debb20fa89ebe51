#pragma once

#include "tools/bake/Job.h"

#include <optional>

namespace bake {

/// How one sound is made: its layers, and whether it is a tune that loops. See "Sound" in docs/formats.md.
struct SoundRecipe {
    /// A synthesised layer, heard once at each of its starts.
    struct Tone {
        std::vector<double> startsSeconds;
        double levelDb = 0;
        double attackSeconds = 0;
        double lengthSeconds = 0;
        /// The wave and, unless it is noise, the pitch, as sox's synth takes them.
        std::vector<std::string> oscillator;
        std::vector<std::string> effects;
    };

    /// A layer played from a tune of an ABC file.
    struct Score {
        Path file;
        std::string tune;
    };

    Path output;
    std::optional<double> loopSeconds;
    std::vector<Tone> tones;
    std::vector<Score> scores;
};

/// Reads the text of a .sounds file that stands in `folder`. Throws std::runtime_error, naming the line.
std::vector<SoundRecipe> parseSoundRecipes(const std::string& text, const Path& folder);

} // namespace bake
