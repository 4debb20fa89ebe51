#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Node;

/// Moves the running nodes on in time, in the order in which they first had something to do.
class Scheduler {
public:
    /// All actions, then all per-frame callbacks, then all timers, then all animations.
    void step(float seconds);

    /// What is started during a step waits for the next; this tells the two apart.
    std::uint64_t stepNumber() const { return stepNumber_; }

    void enlist(std::shared_ptr<Node> node);

    /// Keeps a removed node until `sweep`, since the callback that removed it may still be using it.
    void retire(std::shared_ptr<Node> node);

    /// Lets go of idle and removed nodes. Never called from inside a callback.
    void sweep();

private:
    std::vector<std::shared_ptr<Node>> busy_;
    std::vector<std::shared_ptr<Node>> retired_;
    std::uint64_t stepNumber_ = 0;
};

} // namespace platform
