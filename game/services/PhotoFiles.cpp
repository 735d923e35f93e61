/*
 * Numbers photos, writes each on its own thread and reports the results to the host from the main
 * thread. save reserves a number, starts a worker and puts its Write in the shared state; a
 * per-frame update then collects finished writes and stops itself once the list is empty.
 * finishWrites does the same collection at once, waiting for the workers. The list belongs to the
 * main thread, and a worker touches only its own Write.
 */
#include "game/services/PhotoFiles.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Worker.h"
#include "engine/director/Director.h"
#include "engine/render/PictureFiles.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/SettingsStore.h"
#include "game/services/Kavro.h"

#include <SDL.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace photoFiles {

namespace {

constexpr const char* kCounterKey = "saver";
/// A numbering gap this long ends the search for a free number (it only skips kept photos).
constexpr int kMostSkipped = 100000;

struct Write {
    int number = 0;
    std::thread worker;
    // Set last by the worker, so a reader that sees true may also read written.
    std::atomic<bool> done{false};
    bool written = false;
};

struct Ticker : engine::Ref {};

struct State {
    std::string folder = "Pomelin";
    // Held by pointer so a Write stays at its address when the vector grows, as its worker keeps a
    // raw pointer to it.
    std::vector<std::unique_ptr<Write>> writes;
    Ticker* ticker = new Ticker();  // the scheduler's target for the next-frame reports; lives for ever
};

State& state() {
    // Never deleted, so it stays usable during program exit.
    static State* s = new State();
    return *s;
}

bool exists(const std::string& path) {
    std::error_code error;
    // The error_code form does not throw; a failed check counts as not existing.
    return std::filesystem::exists(path, error);
}

/// Tells the host about every finished write and forgets it; with `wait`, waits for all first.
void report(bool wait) {
    State& s = state();
    // Finished writes leave the shared list before the host is told, so a host call that starts
    // another photo cannot disturb the loop.
    std::vector<std::unique_ptr<Write>> finished;
    for (auto it = s.writes.begin(); it != s.writes.end();) {
        if (wait || (*it)->done.load()) {
            // Comes before the Write is dropped, since destroying a std::thread that is still
            // joinable ends the program.
            engine::finishWorker((*it)->worker);
            finished.push_back(std::move(*it));
            it = s.writes.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& w : finished) Kavro::callJava(w->written ? "createDir" : "failedShot");
}

void watchWrites() {
    State& s = state();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // One update serves all pending writes, so a second photo does not schedule another.
    if (scheduler->isUpdateScheduled(s.ticker)) return;
    scheduler->scheduleUpdate(
        s.ticker,
        [](float) {
            report(false);
            if (state().writes.empty())
                engine::Director::getInstance()->getScheduler()->unscheduleUpdate(state().ticker);
        },
        0, false);
}

}  // namespace

void setFolder(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    state().folder = f;
}

const std::string& folder() { return state().folder; }

// Copied into a string at once, because eChar reuses its buffer.
std::string fileName(int n) { return Kavro::eChar("Pomelin_%d.png", n); }

std::string pathOf(int n) { return state().folder + "/" + fileName(n); }

int lastNumber() { return Kavro::loadInt(kCounterKey); }

int save(SDL_Surface* rgba) {
    int n = lastNumber() + 1;
    // With "saver" at 4 and files 5 and 6 present, n becomes 7.
    for (int skipped = 0; skipped < kMostSkipped && exists(pathOf(n)); ++skipped) ++n;
    // Stored before writing starts, so a failed write still uses up its number.
    Kavro::save(kCounterKey, n);
    engine::SettingsStore::getInstance()->flush();

    engine::preparePictureCodecs();
    auto write = std::make_unique<Write>();
    write->number = n;
    Write* w = write.get();
    const std::string path = pathOf(n);
    // The path is captured by value, as this call returns before the worker ends. The surface now
    // belongs to the worker.
    w->worker = engine::startWorker([w, rgba, path] {
        w->written = engine::writePngFile(rgba, path);
        SDL_FreeSurface(rgba);
        w->done.store(true);
    });
    state().writes.push_back(std::move(write));
    watchWrites();
    return n;
}

void finishWrites() { report(true); }

int writesInProgress() {
    int n = 0;
    for (const auto& w : state().writes)
        if (!w->done.load()) ++n;
    return n;
}

}  // namespace photoFiles
