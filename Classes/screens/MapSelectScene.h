#pragma once

#include "platform/scene/Layer.h"

#include <cstdint>

namespace platform {
class Button;
class Label;
class Menu;
class SkeletonAnimation;
class Sprite;
} // namespace platform

class LevelTutorial;

/// The world map, the hub between battles: the four lands, the coin, star and stamina counters, the buttons of
/// the popups, the daily checks, the first-time hints, and the hand-over to a battle.
class MapSelectScene : public platform::Layer {
public:
    static std::shared_ptr<MapSelectScene> create();

    MapSelectScene();
    ~MapSelectScene() override;

    void extralInit();

    /// The current second of the platform's clock.
    static std::int64_t getcurrTime();

private:
    void createMapSelectBtn();
    void mapSelectBtnCallBack(platform::Button& button);

    void createTiliBtn();
    void tiliUpdate(float seconds);
    void tiliAddCallBack();
    void updateTilicon();

    void createStarIcon();
    void starAddBtnCallBack();
    void coinAddBtnCallBack();
    void showCoins();

    void createSettingBtton();
    void settingBtnCallBack();

    void createShopBtton();
    void shopBtnCallBack(platform::Button& button);
    void createTaiTanShou(platform::Vec2 position);
    void createSkillButton(platform::Vec2 position);
    void checkAlert();

    void createDailyMenu();
    void dailyMenuCallBack(platform::Button& button);
    void checkDaliy();
    void checkDaliyQuest();
    void watchTheDay(float seconds);

    void updateNumbCount();

    void tiliMove();
    void tiliMoveCallBack(platform::Sprite& flyer);
    void enterGameCallback();

    platform::Label* coinLabel = nullptr;
    platform::Label* starLabel = nullptr;
    platform::Label* staminaLabel = nullptr;
    platform::Label* regenTimerLabel = nullptr;
    platform::Sprite* staminaPlate = nullptr;
    LevelTutorial* firstLandHint = nullptr;
    bool firstLandHintActive = false;
    platform::SkeletonAnimation* titanHand = nullptr;
    platform::SkeletonAnimation* skillHand = nullptr;
    platform::Sprite* titanAlert = nullptr;
    platform::Sprite* skillAlert = nullptr;
    int regenMinutes = 0;
    int regenSeconds = 59;
    std::int64_t pointDueAt = 0; ///< The second of the wall clock at which the countdown ends.
};
