#pragma once

#include "platform/scene/Node.h"

class Monster;

namespace platform {
class Sprite;
} // namespace platform

/// A boss's fire patch, burning for 10 s: each tap on it costs the hero the boss's attack.
class HuoYan : public platform::Node {
public:
    static std::shared_ptr<HuoYan> create();
    void extralInit();

    void setMonster(Monster* owner);

    platform::Rect getBox() const;

    /// Per tap: the boss's attack as it is now.
    float getAttackH() const;

private:
    void update(float seconds);

    platform::Sprite* sprite_ = nullptr;
    std::shared_ptr<Monster> owner_;
    float lifeTimer_ = 0;
};
