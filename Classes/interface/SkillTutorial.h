#pragma once

#include "platform/core/Geometry.h"
#include "services/Depths.h"

namespace platform {
class Node;
}

/// The first-use hint of one skill: a small box and the hand, shown until the skill has been used once.
class SkillTutorial {
public:
    /// The hints become children of `layer`, which must outlive the tutorial.
    SkillTutorial(int id, platform::Node& layer);

    bool isPending() const { return pending_; }
    bool isShown() const { return box_ != nullptr; }

    /// Replaces the hint that this tutorial shows. Once the tutorial is done, does nothing.
    void show(platform::Vec2 boxPosition, platform::Vec2 handPosition, int z = depth::kHint);

    /// Takes the hint down for good.
    void finish();

    /// Takes the hint down for now: the tutorial is still to be done.
    void takeDown();

private:
    int id_;
    platform::Node& layer_;
    bool pending_;
    platform::Node* box_ = nullptr;
    platform::Node* hand_ = nullptr;
};
