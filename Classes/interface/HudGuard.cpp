/*
 * Decides whether a touch lands on something drawn within the guarded trees: covers() passes over
 * roots that are gone or hidden, and shownAt() searches the rest depth first, stopping at the
 * first hit.
 */
#include "interface/HudGuard.h"

#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "services/NodeFactory.h"

#include <algorithm>

using namespace platform;

namespace {

bool isPicture(const Node& node)
{
    return dynamic_cast<const Sprite*>(&node) || dynamic_cast<const ProgressBar*>(&node);
}

/// Of a node that is visible, with its ancestors.
bool shownAt(const Node& node, Vec2 location)
{
    // Cuts off the whole subtree, so a picture below a node that passes touches does not count
    // either.
    if (node.passesTouches()) {
        return false;
    }
    // A miss here does not end the search, since a child may be drawn outside its parent's
    // rectangle.
    if (isPicture(node) && node.getContentRect().contains(node.convertToNodeSpace(location))) {
        return true;
    }
    return std::ranges::any_of(node.getChildren(), [location](const std::shared_ptr<Node>& child) {
        return child->isVisible() && shownAt(*child, location);
    });
}

} // namespace

std::shared_ptr<HudGuard> HudGuard::create()
{
    return makeNode<HudGuard>();
}

void HudGuard::extralInit()
{
    setTouchMode(TouchMode::OneByOne);
}

void HudGuard::guard(Node& controls)
{
    controls_.push_back(retain(&controls));
}

bool HudGuard::covers(Vec2 location) const
{
    return std::ranges::any_of(controls_, [location](const std::weak_ptr<Node>& reference) {
        const auto controls = reference.lock();
        return controls && controls->isShown() && shownAt(*controls, location);
    });
}
