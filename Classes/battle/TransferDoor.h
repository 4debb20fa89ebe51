#pragma once

#include "platform/scene/Node.h"

#include <vector>

/// The portal that the portal boss opens at the start of a portal path: four monsters come out of it, one every two
/// seconds, and then it closes.
class TransferDoor : public platform::Node {
public:
    static std::shared_ptr<TransferDoor> createWithPath(const std::vector<platform::Vec2>& path);
    void extralInit(const std::vector<platform::Vec2>& path);

private:
    void update(float seconds);
    void createMonster();

    std::vector<platform::Vec2> path_;
    int spawned_ = 0;
    float timerSeconds_ = 0;
};
