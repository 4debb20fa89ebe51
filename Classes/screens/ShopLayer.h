#pragma once

#include "screens/PopupFrame.h"

namespace platform {
class Button;
}

/// The shop: six packs of coins or stars, each granted at once by its button.
class ShopLayer : public PopupFrame {
public:
    static std::shared_ptr<ShopLayer> create();
    void extralInit();

private:
    void createShopButton(platform::Sprite& page);
    void createCancleBtton(platform::Sprite& page);
    void shopButtonCallBack(platform::Button& button);
    void cancleCallBack();
};
