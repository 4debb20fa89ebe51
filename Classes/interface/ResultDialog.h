#pragma once

#include "interface/BattleDialog.h"

namespace platform {
class Button;
}

/// What the win and the loss screen share: the panel over the axes, with stars, hit points, coins and two ways out.
class ResultDialog : public BattleDialog {
protected:
    static constexpr auto kRestart = "restart";
    static constexpr auto kLeave = "outgame";

    struct Result {
        const char* panel;
        const char* opening; ///< The axes' animation, played once.
        const char* idle;    ///< The one that they loop afterwards.
        int stars;
        std::string hpText;
        int coins;
    };

    /// Answers the panel.
    platform::Sprite* showResult(const Result& result);

    /// Starts the battle again or leaves for the world map, by the button's name.
    virtual void menuCallBack(platform::Button& sender);

private:
    void addAxes(const Result& result);
    void createMenu(platform::Node& panel);
};
