#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

/// The wall clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since the epoch.
    virtual std::int64_t milliseconds() const = 0;

    std::int64_t seconds() const { return milliseconds() / 1000; }
    std::tm localTime() const;
};

class SystemClock final : public Clock {
public:
    std::int64_t milliseconds() const override;
};

} // namespace platform
