/*
 * A background thread samples the progress counter once per limit and ends the process when two
 * successive samples match.
 */
#include "Watchdog.h"

#include <chrono>
#include <cstdlib>

namespace monkey {

Watchdog::Watchdog(int limitSeconds, std::function<void()> onHang)
    : limitSeconds_(limitSeconds), onHang_(std::move(onHang)), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
}

void Watchdog::watch() {
    std::unique_lock lock(mutex_);
    unsigned long seen = ticks_;
    while (!stop_.wait_for(lock, std::chrono::seconds(limitSeconds_), [this] { return stopping_; })) {
        const unsigned long now = ticks_;
        // With a limit of 10, a last tick at 1 s passes the check at 10 s and is caught at 20 s.
        if (now == seen) {
            onHang_();
            // Skips destructors and exit handlers, which could block on the hung thread.
            std::_Exit(3);
        }
        seen = now;
    }
}

}  // namespace monkey
