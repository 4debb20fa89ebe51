#pragma once

#include "screens/PopupFrame.h"

namespace platform {
class Button;
}

/// The stamina shop: two points for a star, unlimited stamina, and a point for watching a video.
class TiliAddLayer : public PopupFrame {
public:
    static std::shared_ptr<TiliAddLayer> create();
    void extralInit();

private:
    void createMenus(platform::Sprite& page);
    void createCancleMenu(platform::Sprite& page);
    void menuCallBack(platform::Button& button);
    void cancelCallBack();
};
