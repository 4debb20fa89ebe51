#pragma once

#include "platform/scene/Node.h"

class Monster;

namespace platform {
class Sprite;
} // namespace platform

/// A boss's turret hole: it opens, shoots at the hero every 3 s and closes after 9 s.
class Shidong : public platform::Node {
public:
    static std::shared_ptr<Shidong> create();
    void extralInit();

    /// The owner of its bullets.
    void setMonster(Monster* owner);

private:
    void opened();
    void update(float seconds);
    void fire();
    void close();

    platform::Sprite* sprite_ = nullptr;
    std::shared_ptr<Monster> owner_;
    float fireTimer_ = 0;
    float lifeTimer_ = 0;
};
