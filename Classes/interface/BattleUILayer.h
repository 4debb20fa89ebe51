#pragma once

#include "platform/scene/Layer.h"

namespace platform {
class Label;
}

/// The battle's heads-up display: skills, counters, boss bars and the pause button. It also opens every dialog, on
/// its parent, the battle layer. A battle has one result: once that is shown, no other dialog opens.
class BattleUILayer : public platform::Layer {
public:
    static std::shared_ptr<BattleUILayer> create();
    void extralInit();

private:
    void createBishaSkill();
    void createWaveInfo();
    void createPauseButton();
    platform::Label* addCounter(platform::Vec2 position);

    void update();
    void updateWaveIndexByNotification();
    void bossBarNotification();

    void pauseBttonCallBack();
    void offerCharges();
    void createNewMonsterTipNatification(const std::string& monsterId);
    void gameFuhuoNotification();
    void gameWinNotification();
    void gameLostNotification();

    /// Adds the dialog after pausing the battle, so that it alone stays live.
    void interruptBattle(std::shared_ptr<platform::Node> dialog, int z);

    platform::Label* waveLabel_ = nullptr;
    platform::Label* coinLabel_ = nullptr;
    bool decided_ = false;
};
