/*
 * Builds the stock actions from a few private classes. Changes of a value go through Tween, which
 * works from the value noted at the start, and changes of position through Travel, which also
 * keeps what others add. Sequence, Spawn and Forever own their children, share out the time of a
 * step among them and halt them when they are stopped themselves. A child's callback may halt the
 * action that contains it, which is why their loops keep asking isUnderWay().
 */
#include "platform/scene/Actions.h"

#include "platform/scene/Node.h"

#include <numbers>

namespace platform::act {
namespace {

/// Notes a starting value with `read`, then hands it to `write` with the progress.
template <class Read, class Write>
class Tween final : public IntervalAction {
public:
    Tween(float seconds, Read read, Write write) : IntervalAction(seconds), read_(read), write_(write) {}

private:
    void start(Node& target) override { from_ = read_(target); }
    void update(Node& target, float progress) override { write_(target, from_, progress); }

    Read read_;
    Write write_;
    // Noted again at each start, so a repeated run sets out from the value that the node has by
    // then.
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Write>
IntervalPtr tween(float seconds, Read read, Write write)
{
    return std::make_unique<Tween<Read, Write>>(seconds, read, write);
}

/// Follows `way(start, progress)`, shifted by however far others have moved the node since the start.
template <class Way>
class Travel final : public IntervalAction {
public:
    Travel(float seconds, Way way) : IntervalAction(seconds), way_(way) {}

private:
    void start(Node& target) override
    {
        from_ = left_ = target.getPosition();
        shift_ = {};
    }

    void update(Node& target, float progress) override
    {
        // Whatever moved the node since the last update goes into the shift. If this action left
        // it at x = 10 and it is now at 13, the shift grows by 3; a path that has come to 12 then
        // puts the node at 15. Two moves that run together add up in this way.
        shift_ += target.getPosition() - left_;
        left_ = way_(from_, progress) + shift_;
        target.setPosition(left_);
    }

    Way way_;
    Vec2 from_;
    Vec2 left_;
    Vec2 shift_;
};

template <class Way>
IntervalPtr travel(float seconds, Way way)
{
    return std::make_unique<Travel<Way>>(seconds, way);
}

Vec2 hop(float height, float progress)
{
    // A parabola that is 0 at both ends and reaches the full height halfway. A height of 50 gives
    // 37.5 at a quarter of the time.
    return {0, 4 * height * progress * (1 - progress)};
}

IntervalPtr fadeTo(float seconds, float opacity)
{
    return tween(
        seconds, [](Node& node) { return static_cast<float>(node.getOpacity()); },
        [opacity](Node& node, float from, float t) {
            // The cast cuts off fractions, but the last update has t at exactly 1, where lerp
            // returns the target itself.
            node.setOpacity(static_cast<std::uint8_t>(std::lerp(from, opacity, t)));
        });
}

float elasticOut(float progress)
{
    constexpr float kPeriod = 0.3f;
    // A swing around 1 that dies away. It starts at 0, and at a progress of 0.15 it is about 1.35,
    // well past the target. The small remainder at the end does not matter, as the last update is
    // not eased.
    return 1 - std::exp2(-10 * progress) * std::cos(progress * 2 * std::numbers::pi_v<float> / kPeriod);
}

class Delay final : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

private:
    // Nothing to change; the interval's duration is the whole effect.
    void update(Node&, float) override {}
};

class Blink final : public IntervalAction {
public:
    Blink(float seconds, int times) : IntervalAction(seconds), times_(static_cast<float>(times)) {}

private:
    void start(Node& target) override { wasVisible_ = target.isVisible(); }
    // Each beat is hidden in its first half and shown in its second. With 2 beats, a progress of
    // 0.3 gives 0.6, shown, and 0.6 gives 0.2, hidden.
    void update(Node& target, float progress) override { target.setVisible(std::fmod(progress * times_, 1) >= 0.5); }
    // The last update of a whole number of beats hides the node; stop() follows within the same
    // advance() and puts back what was there.
    void stop(Node& target) override { target.setVisible(wasVisible_); }

    float times_;
    bool wasVisible_ = true;
};

class Call final : public Action {
public:
    explicit Call(std::function<void()> callback) : callback_(std::move(callback)) {}

private:
    bool step(Node&, float&) override
    {
        // The time is left untouched, so in a sequence the next action gets all of it in the same
        // step.
        callback_();
        return true;
    }

    std::function<void()> callback_;
};

class RemoveSelf final : public Action {
    bool step(Node& target, float&) override
    {
        target.removeFromParent();
        return true;
    }
};

class Forever final : public Action {
public:
    explicit Forever(ActionPtr action) : action_(std::move(action)) {}

private:
    bool step(Node& target, float& seconds) override
    {
        // A pass that takes no time must not be repeated within the step.
        for (float before = seconds; action_->advance(target, seconds) && isUnderWay(); before = seconds) {
            // A child of 0.3 seconds given 0.5 ends with 0.2 left, and its next pass uses those
            // up. A child such as a bare call leaves the time as it was and would loop without
            // end, so it runs once per step.
            if (seconds <= 0 || seconds >= before) {
                break;
            }
        }
        // Never ends by itself, so whatever follows it in a sequence is not reached.
        return false;
    }

    // The child may be midway and has its own stop() to run, as a blink does to restore
    // visibility.
    void stop(Node& target) override { action_->halt(target); }

    ActionPtr action_;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

private:
    void start(Node&) override { current_ = 0; }

    bool step(Node& target, float& seconds) override
    {
        // What one child leaves over goes to the next at once: children of 0.2 and 1 second given
        // 0.5 bring the second to 0.3. If a child gets the sequence halted, the rest are not
        // started.
        for (; current_ < actions_.size() && isUnderWay(); ++current_) {
            if (!actions_[current_]->advance(target, seconds)) {
                return false;
            }
        }
        return true;
    }

    void stop(Node& target) override
    {
        // Once the last child has ended the index is past the end, and there is nothing to halt.
        if (current_ < actions_.size()) {
            actions_[current_]->halt(target);
        }
    }

    std::vector<ActionPtr> actions_;
    std::size_t current_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

private:
    void start(Node&) override { ended_.assign(actions_.size(), false); }

    bool step(Node& target, float& seconds) override
    {
        // Each child gets the full time, as they run side by side. Children of 0.2 and 0.4 seconds
        // given 0.5 leave 0.3 and 0.1, and the smaller is what remains for whatever comes after.
        const float given = seconds;
        bool allEnded = true;
        for (std::size_t i = 0; i < actions_.size() && isUnderWay(); ++i) {
            // An ended child must be passed over, because advance() would start it again.
            if (!ended_[i]) {
                float left = given;
                ended_[i] = actions_[i]->advance(target, left);
                allEnded = allEnded && ended_[i];
                seconds = std::min(seconds, left);
            }
        }
        return allEnded;
    }

    void stop(Node& target) override
    {
        for (const ActionPtr& action : actions_) {
            // Has no effect on children that have ended.
            action->halt(target);
        }
    }

    std::vector<ActionPtr> actions_;
    std::vector<bool> ended_;
};

} // namespace

IntervalPtr delay(float seconds)
{
    return std::make_unique<Delay>(seconds);
}

IntervalPtr moveTo(float seconds, Vec2 target)
{
    // The target is captured by value, since the action outlives this call.
    return travel(seconds, [target](Vec2 from, float t) { return lerp(from, target, t); });
}

IntervalPtr moveBy(float seconds, Vec2 offset)
{
    return travel(seconds, [offset](Vec2 from, float t) { return from + offset * t; });
}

IntervalPtr jumpTo(float seconds, Vec2 target, float height)
{
    return travel(seconds, [target, height](Vec2 from, float t) { return lerp(from, target, t) + hop(height, t); });
}

IntervalPtr jumpInPlace(float seconds, float height)
{
    return travel(seconds, [height](Vec2 from, float t) { return from + hop(height, t); });
}

IntervalPtr bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target)
{
    return travel(seconds, [=](Vec2 from, float t) {
        // The weights of a cubic Bézier curve, which add up to 1: halfway they are 1/8, 3/8, 3/8
        // and 1/8. The control points pull at the path, which need not touch them.
        const float u = 1 - t;
        return from * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
               target * (t * t * t);
    });
}

IntervalPtr rotateTo(float seconds, float degrees)
{
    return tween(
        seconds, [degrees](Node& node) { return degrees - std::remainder(degrees - node.getRotation(), 360.0f); },
        [degrees](Node& node, float from, float t) { node.setRotation(std::lerp(from, degrees, t)); });
}

IntervalPtr rotateBy(float seconds, float degrees)
{
    return tween(
        seconds, [](Node& node) { return std::fmod(node.getRotation(), 360.0f); },
        [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

IntervalPtr scaleTo(float seconds, float scale)
{
    return tween(
        seconds,
        [](Node& node) {
            return Vec2{node.getScaleX(), node.getScaleY()};
        },
        [scale](Node& node, Vec2 from, float t) {
            // Each axis goes from its own start to the common scale, so an uneven node ends up
            // even.
            node.setScale(std::lerp(from.x, scale, t), std::lerp(from.y, scale, t));
        });
}

IntervalPtr fadeIn(float seconds)
{
    return fadeTo(seconds, kOpaque);
}

IntervalPtr fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

IntervalPtr blink(float seconds, int times)
{
    return std::make_unique<Blink>(seconds, times);
}

IntervalPtr easeElasticOut(IntervalPtr action)
{
    // Changes the given action itself, which must not be null. Easing bends the progress and
    // leaves the duration alone.
    action->setEasing(elasticOut);
    return action;
}

ActionPtr call(std::function<void()> callback)
{
    return std::make_unique<Call>(std::move(callback));
}

ActionPtr removeSelf()
{
    return std::make_unique<RemoveSelf>();
}

ActionPtr forever(ActionPtr action)
{
    return std::make_unique<Forever>(std::move(action));
}

ActionPtr sequence(std::vector<ActionPtr> actions)
{
    return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr spawn(std::vector<ActionPtr> actions)
{
    return std::make_unique<Spawn>(std::move(actions));
}

} // namespace platform::act
