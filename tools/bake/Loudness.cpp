/*
 * Measures a sound with libebur128, fed in steps of 10 ms so that the loudest moment can be
 * followed on the way. The order matters: the integrated loudness and the range are read before
 * silence is added, the loudest moment and the true peak after it.
 */
#include "tools/bake/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

// 441 frames, a frame being one sample for each channel.
constexpr std::size_t kStepFrames = kSoundRateHz / 100;
/// Lets the last 400 ms window pass wholly over the end of a short sound.
constexpr std::size_t kTrailingFrames = kSoundRateHz * 4 / 10;

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

void destroyMeter(ebur128_state* state)
{
    // The library wants the address of the pointer, which a unique_ptr cannot pass by itself.
    ebur128_destroy(&state);
}

void check(int status)
{
    if (status != EBUR128_SUCCESS) {
        throw std::runtime_error("the loudness meter failed with code " + std::to_string(status));
    }
}

double decibels(double amplitude)
{
    // Half of full scale is about -6 dB; silence gives minus infinity.
    return 20 * std::log10(amplitude);
}

} // namespace

Loudness measureLoudness(const Samples& samples)
{
    const Meter meter(
        ebur128_init(kSoundChannels, kSoundRateHz, EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK),
        destroyMeter);
    if (!meter) {
        throw std::runtime_error("cannot start the loudness meter");
    }
    Loudness loudness;
    // The default of 0 would beat the negative readings of ordinary sounds.
    loudness.loudestLufs = -HUGE_VAL;
    const auto feed = [&](const Samples& more) {
        const std::size_t frames = more.size() / kSoundChannels;
        for (std::size_t frame = 0; frame < frames; frame += kStepFrames) {
            // The last step takes what is left: 1000 frames go in as 441, 441 and 118.
            const std::size_t step = std::min(kStepFrames, frames - frame);
            check(ebur128_add_frames_float(meter.get(), more.data() + frame * kSoundChannels, step));
            double momentary = 0;
            check(ebur128_loudness_momentary(meter.get(), &momentary));
            loudness.loudestLufs = std::max(loudness.loudestLufs, momentary);
        }
    };
    feed(samples);
    // Read now, because windows reaching into the silence fed below would count too, and a sound
    // too short for the gate could get a value.
    check(ebur128_loudness_global(meter.get(), &loudness.integratedLufs));
    check(ebur128_loudness_range(meter.get(), &loudness.rangeLu));
    // The vector starts as zeros, which is silence.
    feed(Samples(kTrailingFrames * kSoundChannels));
    double peak = 0;
    for (unsigned channel = 0; channel < kSoundChannels; ++channel) {
        double channelPeak = 0;
        check(ebur128_true_peak(meter.get(), channel, &channelPeak));
        peak = std::max(peak, channelPeak);
    }
    loudness.truePeakDb = decibels(peak);
    return loudness;
}

float samplePeak(const Samples& samples)
{
    float peak = 0;
    for (const float sample : samples) {
        // Troughs count as much as crests; an empty sound gives 0.
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

} // namespace bake
