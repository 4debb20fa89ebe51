/*
 * Moves a node to a new random offset on each update and sets it back at the end. The shakes share
 * a list of those in progress, through which start finds a shake already moving the same node and
 * takes over its starting point. target_ marks ownership: a shake that has lost it does nothing in
 * update and stop.
 */
#include "battle/Shake.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace platform;

namespace {

/// The generator yields 0 to 2^31 - 1.
constexpr float kRandomRange = 2147483648.0f;

/// The shakes that are moving a node now, one for each node.
std::vector<Shake*>& runningShakes()
{
    static std::vector<Shake*> shakes;
    return shakes;
}

} // namespace

float fgRangeRand(float min, float max)
{
    return min + (max - min) * (static_cast<float>(std::rand()) / kRandomRange);
}

std::unique_ptr<Shake> Shake::create(float durationSeconds, float strength)
{
    return create(durationSeconds, strength, strength);
}

std::unique_ptr<Shake> Shake::create(float durationSeconds, float strengthX, float strengthY)
{
    return std::make_unique<Shake>(durationSeconds, strengthX, strengthY);
}

Shake::Shake(float durationSeconds, float strengthX, float strengthY)
    : IntervalAction(durationSeconds), durationSeconds_(durationSeconds), strengthX_(strengthX), strengthY_(strengthY)
{}

Shake::~Shake()
{
    // The list holds plain pointers, so a shake destroyed before stop must take itself out, or a
    // later start would read freed memory.
    std::erase(runningShakes(), this);
}

std::unique_ptr<Shake> Shake::clone() const
{
    auto copy = create(durationSeconds_, strengthX_, strengthY_);
    // The rest rule is copied but not the starting point, which start finds anew.
    copy->setRest(rest_);
    return copy;
}

std::unique_ptr<Shake> Shake::reverse() const
{
    auto reversed = create(durationSeconds_, -strengthX_, -strengthY_);
    reversed->setRest(rest_);
    return reversed;
}

Vec2 Shake::restOf(const Node& target) const
{
    const Vec2 start{initialX_, initialY_};
    // Asked afresh on every update and at the end, so a rest place that changes during the shake
    // is followed.
    return rest_ ? rest_(target, start) : start;
}

void Shake::start(Node& target)
{
    auto& shakes = runningShakes();
    const auto running = std::ranges::find(shakes, &target, &Shake::target_);
    if (running != shakes.end()) {
        // The node is off its place: the running shake knows where it belongs, and from now on leaves it alone.
        initialX_ = (*running)->initialX_;
        // For a node that belongs at (100, 50) and is now jolted to (103, 48), the new shake takes
        // over (100, 50); reading the position instead would leave the node shifted for good.
        initialY_ = (*running)->initialY_;
        (*running)->target_ = nullptr;
        shakes.erase(running);
    } else {
        initialX_ = target.getPosition().x;
        initialY_ = target.getPosition().y;
    }
    target_ = &target;
    shakes.push_back(this);
}

void Shake::update(Node& target, float /*progress*/)
{
    if (target_ != &target) {
        return;
    }
    const float dx = fgRangeRand(-strengthX_, strengthX_);
    const float dy = fgRangeRand(-strengthY_, strengthY_);
    target.setPosition(restOf(target) + Vec2{dx, dy});
}

void Shake::stop(Node& target)
{
    // A shake that was replaced may still run to its end; without this check it would put the node
    // back in the middle of the newer shake.
    if (target_ != &target) {
        return;
    }
    target.setPosition(restOf(target));
    target_ = nullptr;
    std::erase(runningShakes(), this);
}
