#pragma once

#include "platform/scene/Layer.h"

/// The root of a battle. Building it builds the whole battle, in an order where each part finds what it needs.
class BattleLayer : public platform::Layer {
public:
    static std::shared_ptr<BattleLayer> create();
    void extralInit();

    void loadResource();
    void loadMap();

private:
    void openTutorial();
};
