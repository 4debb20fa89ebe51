#pragma once

#include "screens/PopupFrame.h"

namespace platform {
class Toggle;
}

/// The settings popup: switches for the music and for the sound effects on one panel that drops in.
class SettingLayer : public PopupFrame {
public:
    static std::shared_ptr<SettingLayer> create();
    void extralInit();

private:
    void createMenu();
    void createCancleBtton();
    void menucallBack(platform::Toggle& toggle);
    void cancleCallBack();

    platform::Sprite* panel = nullptr;
};
