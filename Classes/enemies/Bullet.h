#pragma once

#include "platform/scene/Node.h"

class Monster;

/// The shot of a ranged monster or a turret hole: it flies at the hero, or at the ally that blocks its shooter, and
/// hurts the hero alone.
class Bullet : public platform::Node {
public:
    static std::shared_ptr<Bullet> createWithId(Monster* owner);
    void extralInit(Monster* owner);

    /// For the next `fire`.
    void setSpeed(float unitsPerSecond) { speed_ = unitsPerSecond; }

    /// Aims at the node in place of the hero; a shot at it hurts nobody.
    void setTarget(platform::Node* target);

    /// The bullet has been placed on the tile map already.
    void fire();

private:
    void arrive();

    std::shared_ptr<platform::Node> target_;
    std::shared_ptr<Monster> owner_;
    float speed_ = 500;
};
