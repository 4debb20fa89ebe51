#pragma once

#include "platform/scene/Layer.h"

namespace platform {
class Sprite;
class TileMap;
} // namespace platform

class EnergyBar;
class PowerSkillButton;
class RoleSelectMenu;
class TouchTutorial;

/// The player's hand in a battle: a tap strikes with the selected titan and costs energy that refills over time;
/// struck monsters count into combos that charge the power skill; an armed skill is cast where the finger lands; a
/// drag pans the map and a pinch zooms it.
class PlayerTouchLayer : public platform::Layer {
public:
    static std::shared_ptr<PlayerTouchLayer> create();
    void extralInit();

    /// The share of a strike's damage that the registry deals.
    float getTiliPercentage() const { return 1; }

    float getEnergy() const { return energy_; }

protected:
    void onTouchesBegan(platform::Touches touches) override;
    void onTouchesMoved(platform::Touches touches) override;
    void onTouchesEnded(platform::Touches touches) override;

private:
    void update(float seconds);
    void refillEnergy(float seconds);
    void updateCombos(float seconds);
    void refreshCombo();
    void playComboMilestone(int combo);
    void endCombo();

    /// Answers the energy that the tap costs.
    int strike(platform::Vec2 point, const platform::Rect& touchArea, int cost);
    void shakeMap(int roleId);
    void createKeng(platform::Vec2 point, int roleId);

    void panMap(const platform::Touch& touch);
    void zoomMap(const platform::Touch& first, const platform::Touch& second);
    void clampMapPosition();

    void callFriendPlayer(platform::Vec2 point);
    void callLightningSkill(platform::Vec2 point);
    void lightningUpdate();
    void createLightning();
    platform::Vec2 findTarget() const;

    void hudunNotification();
    void createHudun();
    void attackAddNotification();
    void attackAddEnd();

    void showTouchTutorial();
    void removeTouchTutorial();

    platform::TileMap* tileMap_ = nullptr;
    platform::Sprite* strikeMarker_ = nullptr;
    EnergyBar* energyBar_ = nullptr;
    PowerSkillButton* powerButton_ = nullptr;
    RoleSelectMenu* roleSelectMenu_ = nullptr;
    TouchTutorial* touchTutorial_ = nullptr;
    platform::Sprite* attackAddIcon_ = nullptr;

    float energy_ = 0;
    int energyMax_ = 0;
    int energyRegen_ = 0;

    bool comboTouched_ = false;
    float comboTimer_ = 0;
    int comboSoundLevel_ = 0;

    int lightningCount_ = 0;
    platform::Vec2 lightningCastPoint_;
    int lightningDone_ = 0;

    bool touchTutorialShown_ = false;
};
