#pragma once

#include "platform/scene/Node.h"

/// The red glow that pulses along the lower edge of the view.
class WarningTip : public platform::Node {
public:
    /// The share of the party's hit points above which there is nothing to warn of.
    static constexpr float kLowHpShare = 0.3f;

    static std::shared_ptr<WarningTip> create();
    void extralInit();

    /// A timed warning goes after two seconds; the other kind when the party has recovered, and says so.
    void setMode(bool timed);

private:
    void updateOnce();
    void update();
};
