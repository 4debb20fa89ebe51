#pragma once

#include "platform/core/Clock.h"

#include <cmath>

namespace support {

/// A clock that moves only when it is told to. It starts at noon on 10 March 2025.
class SetClock final : public platform::Clock {
public:
    SetClock() { set(2025, 3, 10); }

    /// In local time; months and days count from 1.
    void set(int year, int month, int day, int hour = 12, int minute = 0);
    void advance(double seconds) { elapsed_ += seconds; }

    std::int64_t milliseconds() const override { return start_ * 1000 + std::llround(elapsed_ * 1000); }

private:
    std::int64_t start_ = 0;
    double elapsed_ = 0;
};

} // namespace support
