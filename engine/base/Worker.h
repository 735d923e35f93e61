#pragma once

// Work that may run beside the frame loop. The browser build has no threads (a std::thread would
// throw there), so it does the work at once instead and hands back a thread that is not joinable.

#include <thread>
#include <utility>

namespace engine {

template <typename Work>
std::thread startWorker(Work&& work) {
#ifdef __EMSCRIPTEN__
    std::forward<Work>(work)();
    return {};
#else
    return std::thread(std::forward<Work>(work));
#endif
}

/// Waits for a worker from startWorker, if it still runs on a thread.
inline void finishWorker(std::thread& worker) {
    if (worker.joinable()) worker.join();
}

}  // namespace engine
