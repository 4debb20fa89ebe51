#include "platform/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr int kRateHz = 44100;
constexpr int kStereo = 2;

float peakOf(const std::vector<float>& samples)
{
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// A quiet tune, and every 0.3 s a loud burst of several effects struck together, in both channels.
std::vector<float> busyMix(double seconds)
{
    const auto frames = static_cast<std::size_t>(seconds * kRateHz);
    std::vector<float> samples;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / kRateHz;
        const double sinceBurst = std::fmod(time, 0.3);
        const double tune = 0.35 * std::sin(2 * std::numbers::pi * 110 * time);
        const double burst = 1.9 * std::exp(-sinceBurst * 12) * std::sin(2 * std::numbers::pi * 740 * time);
        samples.push_back(static_cast<float>(tune + burst));
        samples.push_back(static_cast<float>(tune - 0.8 * burst));
    }
    return samples;
}

TEST(Limiter, KeepsABusyMixUnderItsCeilingAndChangesItsGainSmoothly)
{
    const std::vector<float> input = busyMix(2);
    ASSERT_GT(peakOf(input), 1.5f);
    std::vector<float> output = input;
    Limiter limiter(kRateHz, kStereo);
    // In blocks of an odd size, as a device may ask for.
    for (std::size_t at = 0; at < output.size(); at += 2 * 999) {
        limiter.process(std::span(output).subspan(at, std::min<std::size_t>(2 * 999, output.size() - at)));
    }
    EXPECT_LE(peakOf(output), Limiter::kCeiling * 1.0001f);

    // Where the input is loud enough to read the gain from, the gain moves by little from one frame to the next. The
    // first burst is loud from its first frame, so the gain came down while the look-ahead was still filling.
    const std::size_t delay = limiter.delayFrames() * kStereo;
    float steepest = 0;
    float lastGain = 0;
    std::size_t lastAt = 0;
    for (std::size_t at = delay; at < output.size(); at += kStereo) {
        const float in = input[at - delay];
        if (std::abs(in) > 0.2f) {
            const float gain = output[at] / in;
            if (lastAt > 0) {
                const auto frames = static_cast<float>((at - lastAt) / kStereo);
                steepest = std::max(steepest, std::abs(gain - lastGain) / frames);
            }
            lastGain = gain;
            lastAt = at;
        }
    }
    EXPECT_LT(steepest, 0.02f);
    EXPECT_GT(peakOf(output), 0.8f) << "the gain came down further than it had to";
}

TEST(Limiter, PassesAQuietSoundUnchangedAndRecoversAfterALoudOne)
{
    Limiter limiter(kRateHz, kStereo);
    const std::size_t delay = limiter.delayFrames() * kStereo;
    std::vector<float> quiet(kRateHz * kStereo);
    for (std::size_t at = 0; at < quiet.size(); ++at) {
        quiet[at] = 0.85f * static_cast<float>(std::sin(static_cast<double>(at) * 0.01));
    }
    std::vector<float> output = quiet;
    limiter.process(output);
    for (std::size_t at = delay; at < output.size(); ++at) {
        ASSERT_EQ(output[at], quiet[at - delay]) << at;
    }

    std::vector<float> loud(kRateHz / 10 * kStereo, 3.0f);
    limiter.process(loud);
    EXPECT_LE(peakOf(loud), Limiter::kCeiling * 1.0001f);
    std::vector<float> after = quiet;
    limiter.process(after);
    float worst = 0;
    for (std::size_t at = after.size() * 3 / 4; at < after.size(); ++at) {
        worst = std::max(worst, std::abs(after[at] - quiet[at - delay]));
    }
    EXPECT_LT(worst, 0.01f) << "the gain has not come back within a second of the loud sound";
}

} // namespace
} // namespace platform
