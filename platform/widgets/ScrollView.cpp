/*
 * Moves one content node up and down behind a clipped window. The content's y holds the scroll
 * state: 0 shows the bottom, view height minus inner height the top. A drag moves it at once and
 * adds to draggedThisStep_, which the next animate turns into a speed, and that speed carries on
 * as a fling once the finger is gone. Drags and flings may pass the ends; animate then springs the
 * content back.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/draw/DrawList.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kDragStartDistance = 12;
constexpr float kNotchDistance = 60;
constexpr float kOvershootGrip = 0.4f;
constexpr float kVelocitySmoothing = 0.4f;
constexpr float kFrictionPerSecond = 4;
constexpr float kOvershootFrictionPerSecond = 30;
constexpr float kSpringPerSecond = 12;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5f;

} // namespace

ScrollView::ScrollView(Size viewSize, Size innerSize) : content_(addChild(Node::create()))
{
    const Size inner{std::max(innerSize.width, viewSize.width), std::max(innerSize.height, viewSize.height)};
    setContentSize(viewSize);
    content_->setContentSize(inner);
    // With a view 300 high and an inner height of 1000, y starts at -700, the lowest value
    // withinEnds allows.
    content_->setPosition({0, viewSize.height - inner.height});
    setTouchMode(TouchMode::OneByOne);
    startAnimating();
}

void ScrollView::drawSubtree(DrawList& list, const Affine& toScene, float opacity)
{
    list.pushClip(toScene.bounds(getContentRect()));
    Node::drawSubtree(list, toScene, opacity);
    list.popClip();
}

void ScrollView::animate(float seconds)
{
    if (finger_) {
        // A step of no length would divide by zero, so it gives speed 0. From rest, 10 units in
        // 0.02 seconds measure 500, of which the smoothing takes 0.4, so 200.
        velocity_ = seconds > 0 ? std::lerp(velocity_, draggedThisStep_ / seconds, kVelocitySmoothing) : 0;
        draggedThisStep_ = 0;
        return;
    }
    velocity_ *= std::exp(-(overshoot() == 0 ? kFrictionPerSecond : kOvershootFrictionPerSecond) * seconds);
    if (std::abs(velocity_) < kRestingSpeed) {
        velocity_ = 0;
    }
    scrollBy(velocity_ * seconds);
    // Measured after the move, so that an overshoot made in this step already shrinks in it.
    const float remaining = overshoot() * std::exp(-kSpringPerSecond * seconds);
    scrollTo(withinEnds(content_->getPosition().y) + (std::abs(remaining) < kRestingDistance ? 0 : remaining));
}

bool ScrollView::admitsTouch(Vec2 location) const
{
    return getContentRect().contains(convertToNodeSpace(location));
}

bool ScrollView::interceptTouch(const Touch& touch)
{
    // Measured from where the touch began, not from its last move, so a slow drag gets there too.
    if (distance(touch.start, touch.location) < kDragStartDistance) {
        return false;
    }
    grab(touch);
    return true;
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!isShown() || !admitsTouch(touch.location)) {
        return false;
    }
    grab(touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    if (finger_ == touch.id) {
        const float way = convertToNodeSpace(touch.location).y - convertToNodeSpace(touch.previous).y;
        const float dragged = overshoot() == 0 ? way : way * kOvershootGrip;
        scrollBy(dragged);
        draggedThisStep_ += dragged;
    }
}

void ScrollView::onTouchEnded(const Touch& touch)
{
    if (finger_ == touch.id) {
        finger_.reset();
    }
}

void ScrollView::onTouchCancelled(const Touch& touch)
{
    velocity_ = 0;
    onTouchEnded(touch);
}

bool ScrollView::onWheel(Vec2 location, float notches)
{
    if (!isShown() || !admitsTouch(location)) {
        return false;
    }
    velocity_ = 0;
    // Clamped, so unlike a drag the wheel cannot pass an end.
    scrollTo(withinEnds(content_->getPosition().y - notches * kNotchDistance));
    return true;
}

void ScrollView::grab(const Touch& touch)
{
    finger_ = touch.id;
    velocity_ = 0;
    draggedThisStep_ = 0;
}

float ScrollView::withinEnds(float y) const
{
    return std::clamp(y, std::min(getContentSize().height - content_->getContentSize().height, 0.0f), 0.0f);
}

float ScrollView::overshoot() const
{
    const float y = content_->getPosition().y;
    return y - withinEnds(y);
}

} // namespace platform
