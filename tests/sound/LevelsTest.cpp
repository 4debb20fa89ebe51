/*
 * Measures the baked sound files against the levels that their recipes must meet, and tries the
 * mixer's limiter on a worst case. Recipes and files are matched by output path, decoded once and
 * shared by the tests. A recipe with a loop length is treated as a tune and one without as an
 * effect, and the two kinds have different limits. The measured figures are also printed, so the
 * margins can be read from a passing run.
 */
#include "platform/audio/Limiter.h"
#include "tools/bake/Files.h"
#include "tools/bake/Loudness.h"
#include "tools/bake/SoundRecipe.h"
#include "tools/bake/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bake {
namespace {

struct BakedSound {
    SoundRecipe recipe;
    Samples samples;
    Loudness loudness;
};

// Found from the running program's own path, so the working directory does not matter; /proc ties
// this to Linux.
Path bakedFolder()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
}

/// Every sound that the recipes name, decoded from the baked tree and measured once for all the tests.
const std::vector<BakedSound>& bakedSounds()
{
    // Filled at the first call and constant afterwards, so the pointers into it that a test keeps
    // stay valid.
    static const std::vector<BakedSound> sounds = [] {
        std::vector<BakedSound> all;
        for (const Path& source : findFiles(SOUND_RECIPES, ".sounds")) {
            for (SoundRecipe& recipe : parseSoundRecipes(readFile(source), source.parent_path())) {
                // Decoding and measuring come before the moves below, which leave the recipe and
                // the samples without usable contents.
                Samples samples = decodeSound(bakedFolder() / recipe.output);
                const Loudness loudness = measureLoudness(samples);
                all.push_back({std::move(recipe), std::move(samples), loudness});
            }
        }
        return all;
    }();
    return sounds;
}

void expectWithin(const Band& band, double value, const char* what)
{
    EXPECT_TRUE(band.holds(value)) << what << " " << value << " is outside " << band.low << " to " << band.high;
}

TEST(Levels, EveryTuneAndEffectStaysInItsBand)
{
    const std::vector<BakedSound>& sounds = bakedSounds();
    // Without this, an empty list of recipes would pass with nothing checked.
    ASSERT_GT(sounds.size(), 4U);
    // Starts inside out, so the first effect sets both ends: a peak of -3 gives -3 to -3, and
    // later ones widen it.
    Band effectPeaks{HUGE_VAL, -HUGE_VAL};
    Band effectLoudness{HUGE_VAL, -HUGE_VAL};
    for (const BakedSound& sound : sounds) {
        SCOPED_TRACE(sound.recipe.output);
        const Loudness& level = sound.loudness;
        std::printf("%-32s %-6s integrated %6.1f LUFS  loudest %6.1f LUFS  range %4.1f LU  true peak %6.1f dBTP\n",
                    sound.recipe.output.c_str(), sound.recipe.loopSeconds ? "tune" : "effect", level.integratedLufs,
                    level.loudestLufs, level.rangeLu, level.truePeakDb);
        if (sound.recipe.loopSeconds) {
            expectWithin(levels::kTuneLufs, level.integratedLufs, "integrated loudness");
            expectWithin(levels::kTunePeakDb, level.truePeakDb, "true peak");
        } else {
            expectWithin(levels::kEffectPeakDb, level.truePeakDb, "true peak");
            expectWithin(levels::kEffectLoudestLufs, level.loudestLufs, "loudest 400 ms");
            effectPeaks = {std::min(effectPeaks.low, level.truePeakDb), std::max(effectPeaks.high, level.truePeakDb)};
            effectLoudness = {std::min(effectLoudness.low, level.loudestLufs),
                              std::max(effectLoudness.high, level.loudestLufs)};
        }
    }
    std::printf("effects: true peaks %.1f to %.1f dBTP, loudest 400 ms %.1f to %.1f LUFS\n", effectPeaks.low,
                effectPeaks.high, effectLoudness.low, effectLoudness.high);
}

TEST(Levels, EveryTuneIsExactlyOneLoopLong)
{
    for (const BakedSound& sound : bakedSounds()) {
        if (sound.recipe.loopSeconds) {
            SCOPED_TRACE(sound.recipe.output);
            // Samples are interleaved, so the size is frames times channels: 2.5 seconds at 1,000
            // Hz in two channels would be 2,500 frames and 5,000 samples. Rounding matters because
            // the product may land just below a whole number, and cutting it would lose a frame.
            const auto frames = static_cast<std::size_t>(std::lround(*sound.recipe.loopSeconds * kSoundRateHz));
            EXPECT_EQ(sound.samples.size(), frames * kSoundChannels);
        }
    }
}

std::size_t loudestFrame(const Samples& samples)
{
    // Compares magnitudes, so a deep trough counts as much as a crest. The division turns a sample
    // index into a frame: in stereo, index 7 belongs to frame 3.
    const auto loudest =
        std::max_element(samples.begin(), samples.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    return static_cast<std::size_t>(loudest - samples.begin()) / kSoundChannels;
}

TEST(Levels, ADozenOfTheLoudestEffectsOverTheBossTuneStayUnderFullScale)
{
    constexpr std::size_t kDozen = 12;
    std::vector<const BakedSound*> effects;
    const BakedSound* boss = nullptr;
    for (const BakedSound& sound : bakedSounds()) {
        if (sound.recipe.output == "sound/boss_bg.mp3") {
            boss = &sound;
        } else if (!sound.recipe.loopSeconds) {
            // Tunes other than the boss tune fall through both branches and take no part.
            effects.push_back(&sound);
        }
    }
    ASSERT_TRUE(boss != nullptr);
    // Must stop the test here, because the sort below would otherwise step past the end of a
    // shorter list.
    ASSERT_GE(effects.size(), kDozen);
    // Puts the twelve loudest first, in falling order; the rest are left in no particular order.
    std::partial_sort(effects.begin(), effects.begin() + kDozen, effects.end(),
                      [](const auto* a, const auto* b) { return a->loudness.loudestLufs > b->loudness.loudestLufs; });

    // Each effect is struck so that its peak meets the tune's, as the mixer sums them: at full volume, one on another.
    Samples mix = boss->samples;
    // Taken before any effect is added, so that the meeting point stays at the tune's own peak.
    const std::size_t meeting = loudestFrame(mix);
    for (std::size_t i = 0; i < kDozen; ++i) {
        const Samples& effect = effects[i]->samples;
        // With the tune's peak at frame 1000 and the effect's at 300, the effect starts at frame
        // 700. A peak at 1200 would need a negative start, which would wrap in an unsigned type,
        // so the minimum makes it start at 0 and peak late.
        const std::size_t start = (meeting - std::min(meeting, loudestFrame(effect))) * kSoundChannels;
        // An effect that outlasts the tune is cut at the tune's end, so the mix keeps its length.
        for (std::size_t at = 0; at < effect.size() && start + at < mix.size(); ++at) {
            mix[start + at] += effect[at];
        }
    }
    // Measured before the limiter runs, because it works on the mix in place.
    const float unlimited = samplePeak(mix);
    platform::Limiter limiter(kSoundRateHz, kSoundChannels);
    limiter.process(mix);
    const float limited = samplePeak(mix);
    std::printf("a dozen effects over the boss tune: %.1f dBFS summed, %.1f dBFS through the limiter\n",
                20 * std::log10(unlimited), 20 * std::log10(limited));
    // Full scale is 1.0. If the sum stayed below it, the check on the limiter would prove little.
    EXPECT_GT(unlimited, 1.0f) << "the fixture would not clip even without the limiter";
    // The slack of one part in ten thousand allows for float rounding at the ceiling.
    EXPECT_LE(limited, platform::Limiter::kCeiling * 1.0001f);
}

} // namespace
} // namespace bake
