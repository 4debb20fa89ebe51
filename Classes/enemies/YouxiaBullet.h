#pragma once

#include "platform/scene/Node.h"

class Monster;

namespace platform {
class Sprite;
} // namespace platform

/// The ranger's arrow: it flies at the hero on a high arc, and a tap breaks it in flight.
class YouxiaBullet : public platform::Node {
public:
    /// The index, the arrow's place in its volley, is not kept.
    static std::shared_ptr<YouxiaBullet> createWithId(Monster* owner, int index);
    void extralInit(Monster* owner, int index);

    void fire();

    /// Broken by a tap: gone at once, it never lands.
    void dead();

    platform::Rect getBox() const;

private:
    void arrive();

    platform::Sprite* sprite_ = nullptr;
    std::shared_ptr<Monster> owner_;
};
