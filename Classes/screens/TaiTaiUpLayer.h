/*
 * Shows one selected titan at a time and keeps pointers to the widgets that change with the
 * selection or a purchase. Construction leaves those pointers null and extralInit is a separate
 * public step, so code that updates labels or buttons must not run before the nodes exist.
 */
#pragma once

#include "screens/PopupFrame.h"

#include <array>

namespace platform {
// Pointers and references need only these declarations, which spares includers the widget headers.
class Button;
class Label;
class SkeletonAnimation;
} // namespace platform

/// The titan screen: the four titans, bought and levelled up with coins.
class TaiTaiUpLayer : public PopupFrame {
public:
    static std::shared_ptr<TaiTaiUpLayer> create();

    TaiTaiUpLayer();
    ~TaiTaiUpLayer() override;

    void extralInit();

    /// Coins for the next level of an owned titan at its stored level, as this screen charges them.
    static int levelUpCost(int roleId);

private:
    void createCancleBtton(platform::Sprite& page);
    void createRoleInfo(platform::Sprite& page);
    void createHeadButton(platform::Sprite& page);
    void createTutoral(platform::Sprite& page);
    void headButtonCallBack(platform::Button& entry);
    void upBttonCallBack(platform::Button& button);
    void updateInfo(int roleId);
    void yincangAddLable(bool visible);
    void showOwned(int roleId, bool owned);
    void cancleCallBack();

    platform::SkeletonAnimation* tutorialHand = nullptr;
    platform::Button* upButton = nullptr;
    platform::Button* buyButton = nullptr;
    platform::SkeletonAnimation* roleSkeleton = nullptr;
    platform::Sprite* roleInfoBg = nullptr;
    platform::Sprite* selectMark = nullptr;
    // Null at first, so no head counts as selected until one is assigned.
    platform::Button* selectedHead = nullptr;
    platform::Label* nameLabel = nullptr;
    platform::Label* levelLabel = nullptr;
    platform::Label* hpLabel = nullptr;
    platform::Label* attackLabel = nullptr;
    platform::Label* critLabel = nullptr;
    platform::Label* priceLabel = nullptr;
    platform::Label* hpAddLabel = nullptr;
    platform::Label* attackAddLabel = nullptr;
    platform::Label* desLabel = nullptr;
    platform::Label* energyLabel = nullptr;
    // The empty braces set all four pointers to null; without them the elements would start
    // uninitialised.
    std::array<platform::Label*, 4> headLevelLabels{};
    bool firstSelect = true;
};
