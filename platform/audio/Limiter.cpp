#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Long enough to bring the gain down over a dozen cycles of a high tone, too short to hear as a delay.
constexpr double kLookaheadSeconds = 0.002;
/// The time the gain takes to come back most of the way; much faster and a bass note would pump.
constexpr double kReleaseSeconds = 0.15;

} // namespace

Limiter::Limiter(int sampleRateHz, int channels)
    : channels_(static_cast<std::size_t>(std::max(channels, 1))),
      lookahead_(std::max<std::size_t>(std::lround(sampleRateHz * kLookaheadSeconds), 1)),
      recovery_(static_cast<float>(1 - std::exp(-1 / (sampleRateHz * kReleaseSeconds)))),
      delayed_(lookahead_ * channels_), holds_(lookahead_ + 1), recent_(lookahead_ + 1, 1.0f),
      recentSum_(static_cast<double>(recent_.size()))
{}

// The gain for the frame leaving now is the mean of the last lookahead + 1 released gains, each of which is no more
// than the smallest gain wanted by any frame in the look-ahead when it was taken; the frame leaving now was among
// those, so it is never turned up past its own need.
float Limiter::nextGain(float wanted)
{
    const std::size_t window = holds_.size();
    while (holdsSize_ > 0 && holds_[(holdsFront_ + holdsSize_ - 1) % window].gain >= wanted) {
        --holdsSize_;
    }
    holds_[(holdsFront_ + holdsSize_) % window] = {frame_, wanted};
    ++holdsSize_;
    if (holds_[holdsFront_].frame + window <= frame_) {
        holdsFront_ = (holdsFront_ + 1) % window;
        --holdsSize_;
    }
    const float held = holds_[holdsFront_].gain;

    released_ = std::min(held, released_ + (1 - released_) * recovery_);
    const std::size_t slot = frame_ % window;
    recentSum_ += released_ - recent_[slot];
    recent_[slot] = released_;
    if (slot == window - 1) {
        // A running sum drifts; summing afresh once a window keeps it exact.
        recentSum_ = 0;
        for (const float gain : recent_) {
            recentSum_ += gain;
        }
    }
    ++frame_;
    return static_cast<float>(recentSum_ / static_cast<double>(window));
}

void Limiter::process(std::span<float> samples)
{
    for (std::size_t at = 0; at + channels_ <= samples.size(); at += channels_) {
        const std::span<float> frame = samples.subspan(at, channels_);
        float peak = 0;
        for (const float sample : frame) {
            peak = std::max(peak, std::abs(sample));
        }
        // The frame that came in a look-ahead ago leaves from the slot that this one takes.
        float* const waiting = delayed_.data() + frame_ % lookahead_ * channels_;
        const float gain = nextGain(peak > kCeiling ? kCeiling / peak : 1.0f);
        for (std::size_t channel = 0; channel < channels_; ++channel) {
            const float incoming = frame[channel];
            frame[channel] = waiting[channel] * gain;
            waiting[channel] = incoming;
        }
    }
}

} // namespace platform
