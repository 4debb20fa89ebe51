#pragma once

#include "platform/scene/Node.h"

class Monster;

/// A heal ball: it rises, flies to where its monster stood and heals it.
class XueQiu : public platform::Node {
public:
    static std::shared_ptr<XueQiu> createWith(Monster* target, platform::Vec2 start, float amount);
    void extralInit(Monster* target, platform::Vec2 start, float amount);

private:
    void flyToTarget();
    void arrive();

    std::shared_ptr<Monster> target_;
    platform::Vec2 start_;
    float amount_ = 0;
};
