#pragma once

#include "platform/scene/Layer.h"

#include <functional>

namespace platform {
class Sprite;
}

/// The frame of every dialog over a battle: it takes all touches and dims what lies under it.
/// Its parent is the battle layer.
class BattleDialog : public platform::Layer {
protected:
    BattleDialog();

    /// In the middle of the screen, over whatever else the dialog shows.
    platform::Sprite* addPanel(std::string_view path);

    /// The cross that overhangs the panel's upper right corner.
    static void addCloseButton(platform::Node& panel, std::function<void()> onClick);

    void liftDimmer(float seconds);

    /// Pauses are not counted, so this resumes the battle under any other open dialog too.
    void resumeBattle();
    void returnToBattle();

private:
    platform::Sprite* dimmer_ = nullptr;
};
