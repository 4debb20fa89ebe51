#pragma once

#include "battle/PlayerBase.h"

#include <cstdint>
#include <string>

namespace platform {
class ProgressBar;
}

/// The hero that the monsters walk to: it shows the party's hit points over its head, warns when they run low, and
/// tells the battle when it has died.
class Player : public PlayerBase {
public:
    static std::shared_ptr<Player> createWithConf();
    void extralInit();

    /// The revive, once the party's hit points are full again.
    void fuhuo();

    void createHpBar();
    void createWarningTip();

private:
    void update();
    void animationComplete(const std::string& name);
    void warningNatification();

    platform::ProgressBar* hpBar_ = nullptr;
    std::int64_t hpBase_ = 0;
    std::int64_t hpNow_ = 0;
    bool warningShown_ = false;
};
