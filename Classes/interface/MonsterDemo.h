#pragma once

#include "platform/scene/Node.h"

namespace platform {
class SkeletonAnimation;
}

/// Shows a monster off at twice its size: it attacks at once, and idles between attacks.
class MonsterDemo : public platform::Node {
public:
    /// Cancelling the demo's timers ends its attacks.
    static std::shared_ptr<MonsterDemo> create(int monsterId, float secondsBetweenAttacks);
    void extralInit(int monsterId, float secondsBetweenAttacks);

private:
    void attack();

    platform::SkeletonAnimation* skeleton_ = nullptr;
};
