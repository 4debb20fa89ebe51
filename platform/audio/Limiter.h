#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// Keeps the sum of the music and every effect under full scale, however many sound at once. It looks a moment ahead,
/// so that the gain is already down when a peak arrives, and lets it back up slowly, so that it neither clicks nor
/// pumps. Below its ceiling a sound passes unchanged, only later by the look-ahead.
class Limiter {
public:
    /// -1 dBFS, which leaves room for what a converter rebuilds between the samples.
    static constexpr float kCeiling = 0.891f;

    Limiter(int sampleRateHz, int channels);

    /// Interleaved frames, in place.
    void process(std::span<float> samples);

    std::size_t delayFrames() const { return lookahead_; }

private:
    /// The smallest gain that the frames in the look-ahead ask for, kept in a queue whose gains only rise.
    struct Hold {
        std::uint64_t frame = 0;
        float gain = 1;
    };

    float nextGain(float wanted);

    std::size_t channels_;
    std::size_t lookahead_;
    float recovery_;
    /// The frames waiting to go out, as a ring.
    std::vector<float> delayed_;
    std::vector<Hold> holds_;
    std::size_t holdsFront_ = 0;
    std::size_t holdsSize_ = 0;
    float released_ = 1;
    /// The last gains after release, as a ring, and their sum: their mean is the gain applied.
    std::vector<float> recent_;
    double recentSum_;
    std::uint64_t frame_ = 0;
};

} // namespace platform
