/*
 * Keeps a tree whose parents own their children through shared pointers, while children point back
 * with raw ones. Entering a running tree marks nodes as running and enlists those with work;
 * leaving stops actions, timers and subscriptions down the subtree. Changes to the order only
 * clear a flag, and the next `getChildren` sorts. Drawing walks the same order, multiplying
 * transforms and opacity on the way down.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Stage.h"

#include <algorithm>
#include <cassert>

namespace platform {

Node::~Node()
{
    // A child may outlive this node through another shared pointer, and must not keep a dangling
    // parent.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Node::adopt(std::shared_ptr<Node> child)
{
    assert(child && !child->parent_);
    child->parent_ = this;
    child->arrival_ = ++arrivals_;
    // Appending keeps the order unless the new z is below the last: after 0 and 2, another 2 keeps
    // the flag and a 1 clears it.
    childrenSorted_ = childrenSorted_ && (children_.empty() || children_.back()->z_ <= child->z_);
    children_.push_back(std::move(child));
    if (running_) {
        children_.back()->enter();
    }
}

void Node::removeFromParent()
{
    if (!parent_) {
        return;
    }
    leave();
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find_if(siblings, [this](const auto& each) { return each.get() == this; });
    // The parent's reference moves to the scheduler before the slot is erased. Were it the last
    // one, the erase would destroy this node while `parent_` is still to be written.
    stage().scheduler().retire(std::move(*self));
    siblings.erase(self);
    parent_ = nullptr;
}

void Node::removeAllChildren()
{
    while (!children_.empty()) {
        children_.back()->removeFromParent();
    }
}

void Node::enter()
{
    running_ = true;
    // Work given before the node was running was not enlisted then, so it is picked up here.
    if (animating_ || !agenda_.isEmpty()) {
        enlist();
    }
    for (const auto& child : getChildren()) {
        child->enter();
    }
}

void Node::leave()
{
    // `animating_` stays set, so a node that enters again is enlisted without another
    // `startAnimating`.
    running_ = false;
    stopAllActions();
    cancelAllTimers();
    subscriptions_.clear();
    for (const auto& child : children_) {
        child->leave();
    }
}

void Node::enlist()
{
    // The flag keeps a node from being listed, and so stepped, twice. `Scheduler::sweep` clears it
    // when the node goes idle.
    if (running_ && !enlisted_) {
        enlisted_ = true;
        stage().scheduler().enlist(shared_from_this());
    }
}

const std::vector<std::shared_ptr<Node>>& Node::getChildren() const
{
    if (!childrenSorted_) {
        // An insertion sort, since from one frame to the next only a few units change places.
        const auto drawsBefore = [](const auto& a, const auto& b) {
            return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
        };
        for (auto next = children_.begin(); next != children_.end(); ++next) {
            if (next != children_.begin() && drawsBefore(*next, next[-1])) {
                // With z 0, 3, 1 the 1 is rotated in before the 3. Equal z falls back on arrival,
                // so the order is never ambiguous.
                std::rotate(std::upper_bound(children_.begin(), next, *next, drawsBefore), next, next + 1);
            }
        }
        childrenSorted_ = true;
    }
    return children_;
}

Node* Node::getChildByTag(int tag) const
{
    const auto found = std::ranges::find_if(getChildren(), [tag](const auto& child) { return child->tag_ == tag; });
    // `getChildren` hands out `children_` itself, so its end can be compared here. Among equal
    // tags the rearmost child wins.
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(getChildren(), [name](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z)
{
    if (z != z_ && parent_) {
        parent_->childrenSorted_ = false;
    }
    z_ = z;
}

bool Node::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

Affine Node::toParent() const
{
    Affine transform = Affine::place(position_, rotation_, scale_);
    // For a 100 by 40 node anchored at {0.5, 0.5}, the corner (-50, -20) is turned and scaled with
    // the content and becomes the translation, which leaves the anchor on `position_`.
    const Vec2 origin = transform * Vec2{-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height};
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::toScene() const
{
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

Rect Node::getBoundingBox() const
{
    return toParent().bounds(getContentRect());
}

void Node::run(ActionPtr action, int tag)
{
    agenda_.addAction(std::move(action), tag);
    enlist();
}

void Node::startTimer(Agenda::Callback callback, Agenda::Rhythm rhythm, float seconds)
{
    agenda_.startTimer(callback, rhythm, seconds);
    enlist();
}

void Node::startAnimating()
{
    animating_ = true;
    enlist();
}

void Node::subscribe(std::string_view notification, NotificationCenter::Handler handler)
{
    subscriptions_.push_back(stage().notifications().subscribe(notification, std::move(handler)));
}

void Node::visit(DrawList& list, const Affine& parentToScene, float parentOpacity)
{
    // Children inherit the product of opacities, so a zero here hides the whole subtree.
    if (visible_ && color_.a > 0) {
        drawSubtree(list, parentToScene * toParent(), parentOpacity * static_cast<float>(color_.a) / kOpaque);
    }
}

void Node::drawSubtree(DrawList& list, const Affine& toScene, float opacity)
{
    auto child = getChildren().begin();
    // Negative z goes behind the node, zero and above in front. `TouchDispatcher::collect` splits
    // at the same place, so touch order matches what is seen.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) {
        (*child)->visit(list, toScene, opacity);
    }
    draw(list, toScene, opacity);
    for (; child != children_.end(); ++child) {
        (*child)->visit(list, toScene, opacity);
    }
}

} // namespace platform
