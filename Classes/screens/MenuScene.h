#pragma once

#include "platform/scene/Layer.h"

/// The title screen: a picture of the game and the button that leads to the world map.
class MenuScene : public platform::Layer {
public:
    static std::shared_ptr<MenuScene> create();
    void extralInit();

private:
    void menuCallBack();
};
