/*
 * Reads the current minute and the local time of day from the system unless a pinned value takes
 * its place.
 */
#include "host/HostClock.h"

#include <algorithm>
#include <climits>
#include <ctime>

namespace host {

namespace {

std::tm localNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

int HostClock::currentMinute() const {
    long long minute = pinnedMinute_ ? *pinnedMinute_ : static_cast<long long>(std::time(nullptr)) / 60;
    // A pinned count can exceed int, so it is clamped first; 3000000000 gives INT_MAX.
    return static_cast<int>(std::clamp<long long>(minute, INT_MIN, INT_MAX));
}

int HostClock::hour() const { return pinnedTime_ ? pinnedTime_->hour : localNow().tm_hour; }

int HostClock::minuteOfHour() const { return pinnedTime_ ? pinnedTime_->minute : localNow().tm_min; }

}  // namespace host
