#pragma once

#include "tools/bake/Job.h"

namespace bake {

/// Left and right in turn, with full scale at 1.
using Samples = std::vector<float>;

constexpr int kSoundRateHz = 44100;
constexpr std::size_t kSoundChannels = 2;

/// How loud a sound is, by the broadcasters' K-weighted, gated measure (EBU R 128).
struct Loudness {
    /// Of the whole sound; minus infinity for one shorter than the 400 ms that the gate needs.
    double integratedLufs = 0;
    /// Of its loudest 400 ms, looked at every 10 ms.
    double loudestLufs = 0;
    /// The spread of its loudness over 3 s windows; 0 for a sound too short to have one.
    double rangeLu = 0;
    /// Between the samples too, as a converter would rebuild the wave.
    double truePeakDb = 0;
};

Loudness measureLoudness(const Samples& samples);

/// The largest sample, where full scale is 1.
float samplePeak(const Samples& samples);

/// A range of levels that a sound must keep.
struct Band {
    double low = 0;
    double high = 0;

    bool holds(double value) const { return value >= low && value <= high; }
    double middle() const { return (low + high) / 2; }
};

/// The levels of every baked sound, in one place: the bake aims at the middle of each band, and the sound tests fail
/// a sound that leaves one. The tunes sit at the loudness of a quiet desktop; the effects peak near full scale so that
/// they stand clearly above them, and the mixer's limiter catches what their sum adds.
namespace levels {
constexpr Band kTuneLufs{-19, -17};
constexpr Band kTunePeakDb{-20, -1};
constexpr Band kEffectPeakDb{-4, -2};
/// Most effects are shorter than the 400 ms window, which spreads them thin; even so none lies far under the tunes,
/// and none is a blast beside them.
constexpr Band kEffectLoudestLufs{-20, -8};
} // namespace levels

} // namespace bake
