#pragma once

#include "screens/PopupFrame.h"
#include "services/Ids.h"

#include <array>

namespace platform {
class Button;
class Label;
class Toggle;
} // namespace platform

class LevelTutorial;

/// The level select of one land: the three modes, the five levels with their stars, the chosen level's picture
/// and texts, and the button that asks the world map to enter the battle.
class MinMapSelectLayer : public PopupFrame {
public:
    static std::shared_ptr<MinMapSelectLayer> createWithTag(int landId);

    MinMapSelectLayer();
    ~MinMapSelectLayer() override;

    void extralInit(int landId);

private:
    void createModelButton(platform::Sprite& page);
    void modelButtonCallBack(platform::Button& toggle);
    void createIconButton();
    void iconButtonCallBac(platform::Button& icon);
    void createMiniMap(int levelId);
    void createEnterBattleButton(platform::Sprite& page);
    void enterBattleCallBack();
    void cancleButtonCallBack();

    int landId = 1;
    int selectedLevel = 1;
    int selectedMode = MODE_NORMAL;
    bool firstModeSelect = true;
    bool firstIconSelect = true;
    std::array<platform::Toggle*, 3> modeToggles{};
    platform::Node* iconLayer = nullptr;
    platform::Sprite* selectionLight = nullptr;
    platform::Sprite* levelPreview = nullptr;
    platform::Label* levelTitleLabel = nullptr;
    platform::Label* levelInfoLabel = nullptr;
    platform::Label* modeInfoLabel = nullptr;
    LevelTutorial* enterHint = nullptr;
    LevelTutorial* modeHint = nullptr;
    platform::Sprite* miniMap = nullptr;
};
