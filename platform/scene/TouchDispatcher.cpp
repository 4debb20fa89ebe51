/*
 * Queues device events and, once a step, turns them into calls on nodes of the running scene. A
 * press is offered front to back to the one-by-one listeners until one claims it; failing that,
 * the all-at-once listeners become its watchers. Later moves and the release go to whoever the
 * contact recorded, wherever the finger is by then. Contacts refer to nodes weakly, so holding a
 * touch does not keep a removed node alive.
 */
#include "platform/scene/TouchDispatcher.h"

#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr float kPinchReach = 100;
constexpr float kZoomPerNotch = 1.1f;

/// The node, if it can still take touches.
std::shared_ptr<Node> live(const std::weak_ptr<Node>& reference)
{
    // A destroyed, removed or paused node comes back as null, so callers need a single test.
    auto node = reference.lock();
    return node && node->isLive() ? node : nullptr;
}

} // namespace

void TouchDispatcher::press(int finger, Vec2 location)
{
    queue_.push_back({Kind::Press, finger, location});
}

void TouchDispatcher::move(int finger, Vec2 location)
{
    // One move a step, so that the length of a move does not depend on how often the device reports.
    for (auto event = queue_.rbegin(); event != queue_.rend() && event->kind == Kind::Move; ++event) {
        // Only the unbroken run of moves at the back is searched. With move 1, press 2 queued,
        // another move of finger 1 is appended, so it cannot overtake the press.
        if (event->finger == finger) {
            event->location = location;
            return;
        }
    }
    queue_.push_back({Kind::Move, finger, location});
}

void TouchDispatcher::release(int finger, Vec2 location)
{
    queue_.push_back({Kind::Release, finger, location});
}

void TouchDispatcher::wheel(Vec2 location, float notches)
{
    queue_.push_back({Kind::Wheel, 0, location, notches});
}

void TouchDispatcher::cancelAll()
{
    queue_.push_back({Kind::CancelAll});
}

void TouchDispatcher::dispatch()
{
    // Contacts left from earlier steps may now be released. Holders that were paused meanwhile are
    // told that the touch is over.
    for (Contact& contact : contacts_) {
        contact.fresh = false;
        cancel(contact, true);
    }
    while (!queue_.empty()) {
        const Event event = queue_.front();
        const Contact* contact = find(event.finger);
        // The release stays at the front and holds back everything behind it, which preserves the
        // order. A press and release that arrive together thus span two steps, and the node gets a
        // step in its pressed state.
        if (event.kind == Kind::Release && contact && contact->fresh) {
            break;
        }
        queue_.pop_front();
        deliver(event);
    }
}

void TouchDispatcher::deliver(const Event& event)
{
    switch (event.kind) {
    case Kind::Press: deliverPress(event); break;
    case Kind::Move: deliverMove(event); break;
    case Kind::Release: deliverRelease(event); break;
    case Kind::Wheel: deliverWheel(event); break;
    case Kind::CancelAll:
        for (Contact& contact : contacts_) {
            cancel(contact, false);
        }
        contacts_.clear();
        break;
    }
}

void TouchDispatcher::deliverPress(const Event& event)
{
    // A finger that is already down keeps its first contact; the repeated press is dropped.
    if (find(event.finger)) {
        return;
    }
    // This reference stays good through the handlers, since `press`, `release` and `cancelAll`
    // only queue, and `contacts_` changes on delivery.
    Contact& contact = contacts_.emplace_back(Contact{{event.finger, event.location, event.location, event.location}});
    for (const auto& node : listeners(TouchMode::OneByOne, event.location)) {
        // The list was gathered beforehand, and a handler further in front may have paused or
        // removed this node since.
        if (node->isLive() && node->onTouchBegan(contact.touch)) {
            contact.claimant = node;
            return;
        }
    }
    for (const auto& node : listeners(TouchMode::AllAtOnce, event.location)) {
        if (node->isLive()) {
            contact.watchers.push_back(node);
            node->onTouchesBegan({&contact.touch, 1});
        }
    }
}

void TouchDispatcher::deliverMove(const Event& event)
{
    Contact* moved = find(event.finger);
    if (!moved) {
        return;
    }
    // All contacts catch up, not just the moved one. If fingers at x 10 and 50 are down and the
    // first goes to 14, listeners see a change of 4 for it and 0 for the other.
    for (Contact& contact : contacts_) {
        contact.touch.previous = contact.touch.location;
    }
    moved->touch.location = event.location;
    moveClaimed(*moved);

    std::vector<Touch> unclaimed;
    for (const Contact& contact : contacts_) {
        // A claimed finger has no watchers, so it is left out of what the all-at-once listeners
        // see.
        if (!contact.watchers.empty()) {
            unclaimed.push_back(contact.touch);
        }
    }
    for (const auto& watcher : moved->watchers) {
        if (const auto node = live(watcher)) {
            node->onTouchesMoved(unclaimed);
        }
    }
}

void TouchDispatcher::moveClaimed(Contact& contact)
{
    auto claimant = live(contact.claimant);
    if (!claimant) {
        return;
    }
    // Ancestors are asked at each move, nearest first. The one that intercepts becomes the
    // claimant and receives this very move, without an `onTouchBegan`.
    for (Node* ancestor = claimant->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (ancestor->isLive() && ancestor->interceptTouch(contact.touch)) {
            claimant->onTouchCancelled(contact.touch);
            contact.claimant = claimant = retain(ancestor);
            break;
        }
    }
    claimant->onTouchMoved(contact.touch);
}

void TouchDispatcher::deliverRelease(const Event& event)
{
    Contact* released = find(event.finger);
    if (!released) {
        return;
    }
    // The contact is taken out before any handler runs, so the finger no longer counts as down.
    // `released` points into the vector and is not valid after the erase.
    Contact contact = std::move(*released);
    contacts_.erase(contacts_.begin() + (released - contacts_.data()));
    contact.touch.previous = contact.touch.location;
    contact.touch.location = event.location;

    if (const auto claimant = live(contact.claimant)) {
        claimant->onTouchEnded(contact.touch);
    } else {
        // Without a live claimant, the watchers are told of the end here, and a claimant paused
        // since the start of the dispatch gets a cancel.
        cancel(contact, false);
    }
}

void TouchDispatcher::deliverWheel(const Event& event)
{
    for (const auto& node : listeners(TouchMode::OneByOne, event.location)) {
        if (node->isLive() && node->onWheel(event.location, event.notches)) {
            return;
        }
    }
    // Nobody took the wheel, so two made-up fingers 100 either side of the point move apart. One
    // notch takes them to 110, a spread from 200 to 220; one notch back takes them to about 90.9.
    // They never enter `contacts_`, and no begin or end is sent.
    const Vec2 before{kPinchReach, 0};
    const Vec2 now = before * std::pow(kZoomPerNotch, event.notches);
    const std::array fingers{Touch{0, event.location - now, event.location - before, event.location},
                             Touch{1, event.location + now, event.location + before, event.location}};
    for (const auto& node : listeners(TouchMode::AllAtOnce, event.location)) {
        if (node->isLive()) {
            node->onTouchesMoved(fingers);
        }
    }
}

void TouchDispatcher::cancel(Contact& contact, bool pausedOnly)
{
    // A node that has been removed loses the touch without being told: it must not act any more.
    const auto takeFrom = [&](const std::weak_ptr<Node>& reference, auto tell) {
        // Answers whether the node gives up the touch. With `pausedOnly` a live node keeps it;
        // otherwise a node still in the scene is told first, paused or not.
        if (pausedOnly && live(reference)) {
            return false;
        }
        if (const auto node = reference.lock(); node && node->isRunning()) {
            tell(*node);
        }
        return true;
    };
    if (takeFrom(contact.claimant, [&](Node& node) { node.onTouchCancelled(contact.touch); })) {
        contact.claimant.reset();
    }
    std::erase_if(contact.watchers, [&](const std::weak_ptr<Node>& watcher) {
        return takeFrom(watcher, [&](Node& node) { node.onTouchesEnded({&contact.touch, 1}); });
    });
}

void TouchDispatcher::collect(Node& node, TouchMode mode, Vec2 location, Nodes& backToFront)
{
    // The node goes in after its children of negative z and before the rest: children of z -1 and
    // 0 give -1, node, 0. Apart from `admitsTouch`, which holds back only descendants, the point
    // is not tested, so a listener must check for itself whether it was hit.
    bool selfDue = node.touchMode_ == mode;
    if (node.admitsTouch(location)) {
        for (const auto& child : node.getChildren()) {
            if (selfDue && child->getZOrder() >= 0) {
                backToFront.push_back(retain(&node));
                selfDue = false;
            }
            collect(*child, mode, location, backToFront);
        }
    }
    // No child stands in front of the node, so it comes last.
    if (selfDue) {
        backToFront.push_back(retain(&node));
    }
}

TouchDispatcher::Nodes TouchDispatcher::listeners(TouchMode mode, Vec2 location)
{
    // Shared pointers keep each listener alive while handlers change the tree. Without a scene the
    // list is empty.
    Nodes nodes;
    if (Node* scene = stage().runningScene()) {
        collect(*scene, mode, location, nodes);
    }
    std::ranges::reverse(nodes);
    return nodes;
}

TouchDispatcher::Contact* TouchDispatcher::find(int finger)
{
    const auto found = std::ranges::find_if(contacts_, [finger](const Contact& c) { return c.touch.id == finger; });
    // The pointer holds only until a contact is added or erased.
    return found == contacts_.end() ? nullptr : &*found;
}

} // namespace platform
