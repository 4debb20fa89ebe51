/*
 * Steps the listed nodes in four passes and holds shared references, so that callbacks may remove
 * nodes freely. Nodes join through `enlist` and drop out in `sweep`, which must run between steps
 * because it shrinks the list and destroys nodes.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Node.h"

namespace platform {

void Scheduler::step(float seconds)
{
    ++stepNumber_;
    // The count is taken once for all four passes, so nodes enlisted by a callback wait for the
    // next step. Indexing survives the reallocation that such an enlistment can cause.
    const auto forEachLive = [this, count = busy_.size()](auto visit) {
        for (std::size_t i = 0; i < count; ++i) {
            if (Node& node = *busy_[i]; node.isLive()) {
                visit(node);
            }
        }
    };
    forEachLive([seconds](Node& node) { node.agenda_.stepActions(node, seconds); });
    forEachLive([seconds](Node& node) { node.agenda_.stepFrameCallbacks(node, seconds); });
    forEachLive([seconds](Node& node) { node.agenda_.stepTimers(node, seconds); });
    forEachLive([seconds](Node& node) {
        if (node.animating_) {
            node.animate(seconds);
        }
    });
}

void Scheduler::enlist(std::shared_ptr<Node> node)
{
    busy_.push_back(std::move(node));
}

void Scheduler::retire(std::shared_ptr<Node> node)
{
    retired_.push_back(std::move(node));
}

void Scheduler::sweep()
{
    std::erase_if(busy_, [](const std::shared_ptr<Node>& node) {
        node->agenda_.sweep();
        // An idle node loses its flag along with its place, and joins at the end when it next gets
        // work.
        node->enlisted_ = node->running_ && (node->animating_ || !node->agenda_.isEmpty());
        return !node->enlisted_;
    });
    // Taken out first, since a destructor may remove further nodes.
    while (!retired_.empty()) {
        const auto leaving = std::move(retired_);
        retired_.clear();
    }
}

} // namespace platform
