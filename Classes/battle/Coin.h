#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Sprite;
}

/// A coin dropped on the field: it pops out, lies still for a moment, flies to the coin counter and only then adds
/// its value to the battle's coins.
class Coin : public platform::Node {
public:
    static std::shared_ptr<Coin> createWithTag(bool big);
    void extralInit(bool big);

    void setCount(int count) { count_ = count; }

    /// Starts the coin's whole life; the caller has placed it and added it to the monster layer.
    void jump();

    void Move();
    void MoveCallBack();

private:
    platform::Sprite* coinImage_ = nullptr;
    platform::Sprite* shadow_ = nullptr;
    int count_ = 0;
};
