#pragma once

#include "platform/scene/Node.h"

#include <functional>

namespace platform {
class Button;
class ProgressBar;
} // namespace platform

/// One round skill button with its cooldown sweep, its padlock, and the cross that covers it while it is armed.
class SkillButton : public platform::Node {
public:
    struct Handlers {
        std::function<void()> tapped;
        std::function<void()> cancelled;
        std::function<void()> ready;
    };

    /// An unlocked button reports ready at the battle's first step; a locked one never answers.
    static std::shared_ptr<SkillButton> create(int icon, bool unlocked, Handlers handlers);
    void extralInit(int icon, bool unlocked, Handlers handlers);

    void startCooldown(float seconds);
    void disable();
    void enableIfReady();

    bool showsCancel() const;
    void showCancel(bool shown);

private:
    void sweep(float fromPercentage, float seconds);

    Handlers handlers_;
    bool unlocked_ = false;
    platform::Button* button_ = nullptr;
    platform::Button* cancel_ = nullptr;
    platform::ProgressBar* sweep_ = nullptr;
};
