#pragma once

#include "platform/scene/Touch.h"

#include <deque>
#include <memory>
#include <vector>

namespace platform {

class Node;

/// Takes input as it happens, in the coordinates of the scene, and hands it to the nodes at the start of a step.
class TouchDispatcher {
public:
    void press(int finger, Vec2 location);
    void move(int finger, Vec2 location);
    void release(int finger, Vec2 location);

    /// Scrolls what lies under the point, or else pinches round it without a tap.
    void wheel(Vec2 location, float notches);

    /// Ends every touch without a click.
    void cancelAll();

    /// Delivers what has gathered. A release waits for the step after its press.
    void dispatch();

private:
    enum class Kind { Press, Move, Release, Wheel, CancelAll };

    struct Event {
        Kind kind;
        int finger = 0;
        Vec2 location = {};
        float notches = 0;
    };

    /// A finger that is down, with its claimant or else the all-at-once listeners that saw it begin.
    struct Contact {
        Touch touch;
        std::weak_ptr<Node> claimant = {};
        std::vector<std::weak_ptr<Node>> watchers = {};
        bool fresh = true;
    };

    using Nodes = std::vector<std::shared_ptr<Node>>;

    static void collect(Node& node, TouchMode mode, Vec2 location, Nodes& backToFront);
    static Nodes listeners(TouchMode mode, Vec2 location);
    static void cancel(Contact& contact, bool pausedOnly);
    static void moveClaimed(Contact& contact);
    static void deliverWheel(const Event& event);

    void deliver(const Event& event);
    void deliverPress(const Event& event);
    void deliverMove(const Event& event);
    void deliverRelease(const Event& event);
    Contact* find(int finger);

    std::deque<Event> queue_;
    std::vector<Contact> contacts_;
};

} // namespace platform
