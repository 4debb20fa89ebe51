#pragma once

#include "screens/PopupFrame.h"
#include "services/Ids.h"

#include <array>

namespace platform {
class Button;
}

/// The login bonus: five cards for the days of a run, of which today's can be claimed once.
class DailyBonus : public PopupFrame {
public:
    enum DayState { DAY_LOCKED = -1, DAY_CLAIMABLE = 0, DAY_CLAIMED = 1 };

    static std::shared_ptr<DailyBonus> create();

    /// Whenever it goes, the gift of the day it opened on counts as offered.
    ~DailyBonus() override;

    void extralInit();

private:
    void createMenu(platform::Sprite& page);
    void createCancleMenu(platform::Sprite& page);
    void menuCallBack(platform::Button& button);
    void cancelCallBack();
    void closeRound();

    std::array<DayState, kBonusDayCount> dayState{DAY_LOCKED, DAY_LOCKED, DAY_LOCKED, DAY_LOCKED, DAY_LOCKED};

    /// The calendar day whose round it shows.
    int roundDay = 0;
};
