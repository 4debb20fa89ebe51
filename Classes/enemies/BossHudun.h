#pragma once

#include "platform/scene/Node.h"

class Monster;

/// The shield over an elite or boss: it stands where it was raised for 5 s, then makes its monster vulnerable again.
class BossHudun : public platform::Node {
public:
    static std::shared_ptr<BossHudun> create();
    void extralInit();

    /// The shield keeps its monster readable until it drops.
    void setMonster(Monster* monster);

private:
    void drop();

    std::shared_ptr<Monster> monster_;
};
