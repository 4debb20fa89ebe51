#pragma once

#include "platform/scene/Node.h"

/// A first-time hint of the world map or the level select. Its owner adds it at the origin and takes it down.
class LevelTutorial : public platform::Node {
public:
    static std::shared_ptr<LevelTutorial> createWithId(int id);
    void extralInit(int id);
};
