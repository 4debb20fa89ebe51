#pragma once

#include "platform/scene/Application.h"

/// The game as its shell sees it. It also stamps the days of launch and exit, which the login bonus compares.
class AppDelegate final : public platform::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    platform::ContextAttributes contextAttributes() const override;

private:
    static void saveDailyDengLuTime();
    static void saveDailyTuichuTime();
};
