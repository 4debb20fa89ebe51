/*
 * Declares the upgrade screen, whose node pointers refer to children added to the scene tree and
 * are filled in while `extralInit` runs.
 */
#pragma once

#include "screens/PopupFrame.h"

#include <array>

namespace platform {
class Button;
class Label;
class ScrollView;
class SkeletonAnimation;
} // namespace platform

/// The upgrade screen: the nine permanent upgrades, bought level by level for stars.
class SkillUpLayer : public PopupFrame {
public:
    static std::shared_ptr<SkillUpLayer> create();

    SkillUpLayer();
    ~SkillUpLayer() override;

    void extralInit();

private:
    void createCancleBtton(platform::Sprite& page);
    void createIconBtn(platform::Sprite& page);
    void createInfo(platform::Sprite& panel);
    void createTutoral();
    void iconBtnCallBack(platform::Button& button);
    void purchaseButtonCallBack(platform::Button& button);
    void updateInfo(int skillId);
    void cancleCallBack();

    // Set just while the tutorial is pending; null otherwise.
    platform::SkeletonAnimation* tutorialHand = nullptr;
    platform::ScrollView* iconList = nullptr;
    // Indexed by skill id minus SKILL_ENERGY_REGEN. The length also sets how many skills the grid
    // shows.
    std::array<platform::Button*, 9> iconButtons{};
    platform::Sprite* selectMark = nullptr;
    platform::Sprite* skillIcon = nullptr;
    platform::Label* nameLabel = nullptr;
    platform::Label* infoLabel = nullptr;
    platform::Label* priceLabel = nullptr;
    platform::Sprite* starIcon = nullptr;
    platform::Button* purchaseButton = nullptr;
    // Stands in place of the purchase button while the shown skill is at its highest level.
    platform::Sprite* maxedMark = nullptr;
    bool firstSelect = true;
};
