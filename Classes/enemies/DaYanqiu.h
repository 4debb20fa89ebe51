#pragma once

#include "platform/scene/Node.h"

/// A ball of the large lava vent's eruption. It falls on one of the map's lava points and leaves burning ground.
class DaYanqiu : public platform::Node {
public:
    static std::shared_ptr<DaYanqiu> create();
    void extralInit();

    /// Picks the landing point near where the ball is and throws it there.
    void Move();
    void MoveCallBack();

private:
    platform::Vec2 landingPoint_;
};
