#pragma once

#include "screens/PopupFrame.h"

namespace platform {
class Button;
class ScrollView;
} // namespace platform

/// The daily quests: five rows with their progress, each of whose reward can be claimed once a day when complete.
class Dailyquest : public PopupFrame {
public:
    static std::shared_ptr<Dailyquest> create();
    void extralInit();

    /// Complete and not yet claimed today.
    static bool isClaimable(int type);

private:
    void createMenu();
    void menuCallBack(platform::Button& button);
    void cancelCallBack();

    platform::ScrollView* questList = nullptr;
};
