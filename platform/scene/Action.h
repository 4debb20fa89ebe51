#pragma once

#include <memory>

namespace platform {

class Node;

/// Something that a node does over time. It reads its starting state at its first step, and may be run again after
/// it has ended.
class Action {
public:
    virtual ~Action() = default;

    /// Uses up what it needs of `seconds` and tells whether it has ended.
    bool advance(Node& target, float& seconds);

    /// Ends it where it stands. Does nothing unless it is under way.
    void halt(Node& target);

protected:
    bool isUnderWay() const { return underWay_; }

    virtual void start(Node&) {}
    virtual bool step(Node& target, float& seconds) = 0;

    /// Runs once for each start, whether the action ended by itself or was halted.
    virtual void stop(Node&) {}

private:
    virtual void rewind() {}

    bool underWay_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action of fixed duration, told at every step how far it has come.
class IntervalAction : public Action {
public:
    using Easing = float (*)(float progress);

    explicit IntervalAction(float seconds) : duration_(seconds) {}

    void setEasing(Easing easing) { easing_ = easing; }

protected:
    /// The last call has a progress of exactly 1.
    virtual void update(Node& target, float progress) = 0;

private:
    bool step(Node& target, float& seconds) final;
    void rewind() final { elapsed_ = 0; }

    float duration_;
    double elapsed_ = 0;
    Easing easing_ = nullptr;
};

using IntervalPtr = std::unique_ptr<IntervalAction>;

/// Steps are summed in floating point; a deadline that is missed by less than this counts as met.
inline constexpr double kTimeSlackSeconds = 1e-5;

} // namespace platform
