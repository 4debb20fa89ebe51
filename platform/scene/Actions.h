#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Action.h"

#include <functional>
#include <vector>

/// The stock actions. Moves and jumps add up: each adds its own way to wherever the node has been put meanwhile.
namespace platform::act {

IntervalPtr delay(float seconds);
IntervalPtr moveTo(float seconds, Vec2 target);
IntervalPtr moveBy(float seconds, Vec2 offset);

/// One parabolic hop.
IntervalPtr jumpTo(float seconds, Vec2 target, float height);
IntervalPtr jumpInPlace(float seconds, float height);

IntervalPtr bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target);

/// Turns the shorter way round.
IntervalPtr rotateTo(float seconds, float degrees);
IntervalPtr rotateBy(float seconds, float degrees);
IntervalPtr scaleTo(float seconds, float scale);

/// Both fades start from the opacity that the node has.
IntervalPtr fadeIn(float seconds);
IntervalPtr fadeOut(float seconds);

/// Leaves the node as visible as it was, also when stopped.
IntervalPtr blink(float seconds, int times);

IntervalPtr easeElasticOut(IntervalPtr action);

ActionPtr call(std::function<void()> callback);
ActionPtr removeSelf();
ActionPtr forever(ActionPtr action);
ActionPtr sequence(std::vector<ActionPtr> actions);

/// Side by side, until the longest has ended.
ActionPtr spawn(std::vector<ActionPtr> actions);

template <class... Kinds>
std::vector<ActionPtr> listOf(std::unique_ptr<Kinds>... actions)
{
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Kinds>
ActionPtr sequence(std::unique_ptr<Kinds>... actions)
{
    return sequence(listOf(std::move(actions)...));
}

template <class... Kinds>
ActionPtr spawn(std::unique_ptr<Kinds>... actions)
{
    return spawn(listOf(std::move(actions)...));
}

} // namespace platform::act
