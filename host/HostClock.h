#pragma once
// The desktop host's clock: minutes since the Unix epoch and the local time of day, each of which
// the automation can pin to a value.

#include <optional>

namespace host {

class HostClock {
public:
    /// Minutes since 1970-01-01 00:00 UTC, or the pinned count.
    int currentMinute() const;
    int hour() const;
    int minuteOfHour() const;

    void pinMinute(long long minute) { pinnedMinute_ = minute; }
    void pinTime(int hour, int minute) { pinnedTime_ = {hour, minute}; }
    void unpin() {
        pinnedMinute_.reset();
        pinnedTime_.reset();
    }

private:
    struct TimeOfDay {
        int hour;
        int minute;
    };
    std::optional<long long> pinnedMinute_;
    std::optional<TimeOfDay> pinnedTime_;
};

}  // namespace host
