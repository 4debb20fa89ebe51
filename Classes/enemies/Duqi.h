#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Sprite;
} // namespace platform

/// A poison cloud on the ground for 4 s: each tap on it costs the hero hit points.
class Duqi : public platform::Node {
public:
    static std::shared_ptr<Duqi> create();
    void extralInit();

    /// Per tap.
    virtual int getAttackH() const { return attackH_; }
    virtual void setAttackH(int damage) { attackH_ = damage; }

    platform::Rect getBox() const;

private:
    void expire();

    int attackH_ = 0;
    platform::Sprite* sprite_ = nullptr;
};
