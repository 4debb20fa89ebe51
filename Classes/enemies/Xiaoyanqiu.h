#pragma once

#include "platform/scene/Node.h"

#include <memory>

class Monster;

/// The small lava pool's ball. It lands where its target stood when it was thrown, or beside the pool when there
/// was none, and bursts there.
class Xiaoyanqiu : public platform::Node {
public:
    static std::shared_ptr<Xiaoyanqiu> create();
    void extralInit();

    /// Read only when the ball is thrown.
    void setMonster(Monster* target);

    void Move();
    void MoveCallBack();

private:
    std::shared_ptr<Monster> target_;
};
