#pragma once
// Tells a hang from slow progress: the monkey reports each event it starts, and when one event
// takes longer than the limit of wall time the watchdog names it and ends the process.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace monkey {

class Watchdog {
public:
    /// onHang runs on the watchdog's thread just before the process ends with status 3.
    Watchdog(int limitSeconds, std::function<void()> onHang);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void progress() { ++ticks_; }

private:
    void watch();

    const int limitSeconds_;
    std::function<void()> onHang_;
    std::atomic<unsigned long> ticks_{0};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace monkey
