// pomelin_monkey: plays a seeded random stream of input against the real game, headless, and checks
// after every event that the game still holds (see Invariants.h). Exit status 0 when every event
// ran and every check held; 1 with one line on stderr (seed, event number, what broke, the last
// events) when one did not; 3 on a hang. Sanitizer reports end the run as the sanitizers do.
//
//     pomelin_monkey --seed N --events N [--data-dir DIR] [--assets DIR] [--trace FILE]

#include "Invariants.h"
#include "MonkeyEvents.h"
#include "SceneButtons.h"
#include "Watchdog.h"

#include "GameApplication.h"
#include "GameStartup.h"
#include "ScriptSession.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long events = 20000;
    std::string dataDir;  // empty: a fresh folder, removed afterwards
    std::string assetDir;
    std::string trace;  // every step as a script line
    int hangSeconds = 120;
};

/// The last events played, named in every report.
class RecentEvents {
public:
    void add(long number, const std::string& name) {
        if (names_.size() == kKept) names_.pop_front();
        names_.push_back("#" + std::to_string(number) + " " + name);
    }
    std::string text() const {
        std::string out;
        for (const std::string& name : names_) out += (out.empty() ? "" : ", ") + name;
        return out;
    }

private:
    static constexpr std::size_t kKept = 12;
    std::deque<std::string> names_;
};

RecentEvents recent;
std::uint64_t runningSeed = 0;

void reportRecent() {
    std::fprintf(stderr, "monkey: seed %llu, the last events: %s\n", static_cast<unsigned long long>(runningSeed),
                 recent.text().c_str());
}

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options) : options_(options), stream_(options.seed) {}

    int run();

private:
    bool start();
    void relaunch();
    /// False when a step of the monkey's own was refused (itself a fault: its lines are all valid).
    bool play(const monkey::Step& step, std::string& error);

    const MonkeyOptions& options_;
    monkey::EventStream stream_;
    monkey::Invariants invariants_;
    LaunchOptions launch_;
    std::unique_ptr<engine::Application> app_;
    engine::Renderer renderer_;
    std::unique_ptr<ScriptSession> session_;
    std::ofstream trace_;
    long relaunches_ = 0;
    std::set<std::string> scenes_;
};

bool Monkey::start() {
    launch_.headless = true;
    launch_.dataDir = options_.dataDir;
    launch_.assetDir = options_.assetDir;
    launch_.seed = static_cast<long>(options_.seed);
    launch_.clockMinute = monkey::kStartMinute;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::AudioEngine::useRecordingBackend();
    const std::string dataDir = prepareServices(launch_);
    app_ = createGameApplication();
    if (!startGame(*app_, renderer_, launch_, dataDir)) return false;
    session_ = std::make_unique<ScriptSession>(&renderer_, false);
    if (!options_.trace.empty()) trace_.open(options_.trace);
    return true;
}

/// The back key in the room saves and quits: the player starts the game again, which reads the
/// record from the store as a new process would.
void Monkey::relaunch() {
    ++relaunches_;
    if (trace_) trace_ << "# the game ended; it starts again\n";
    engine::Director::getInstance()->reset();
    engine::SettingsStore::resetInstance();
    app_->applicationDidFinishLaunching();
    engine::Director::getInstance()->stepFrame();
}

bool Monkey::play(const monkey::Step& step, std::string& error) {
    switch (step.kind) {
    case monkey::Step::Kind::Background:
        if (trace_) trace_ << "# background\n";
        app_->enterBackground();
        return true;
    case monkey::Step::Kind::Foreground:
        if (trace_) trace_ << "# foreground\n";
        app_->enterForeground();
        return true;
    case monkey::Step::Kind::Script: break;
    }
    if (trace_) trace_ << step.line << "\n";
    const auto result = session_->runner().runText(step.line, "monkey");
    if (!result.ok) {
        error = result.error;
        return false;
    }
    if (result.ended) relaunch();
    return true;
}

int Monkey::run() {
    if (!start()) return 1;
    monkey::Watchdog watchdog(options_.hangSeconds, [] {
        std::fprintf(stderr, "monkey: hang: one event ran longer than the limit\n");
        reportRecent();
    });
    for (long number = 1; number <= options_.events; ++number) {
        watchdog.progress();
        const auto buttons = monkey::sceneButtons(engine::Director::getInstance()->getRunningScene());
        const monkey::Event event = stream_.next(monkey::pressableCentres(buttons));
        recent.add(number, event.name);
        std::string error;
        for (const monkey::Step& step : event.steps) {
            if (!play(step, error)) {
                std::fprintf(stderr, "monkey: event %ld (%s): the step '%s' failed: %s\n", number, event.name.c_str(),
                             step.line.c_str(), error.c_str());
                reportRecent();
                return 1;
            }
        }
        if (auto broken = invariants_.check()) {
            std::fprintf(stderr, "monkey: event %ld (%s): %s\n", number, event.name.c_str(), broken->c_str());
            reportRecent();
            return 1;
        }
        std::string scene = runningSceneName();
        if (scene == "room") scene += " " + std::to_string(qwerty::dataGet(recordSlot::currentRoom));
        scenes_.insert(scene);
    }
    std::string seen;
    for (const std::string& scene : scenes_) seen += (seen.empty() ? "" : ", ") + scene;
    std::printf("monkey: seed %llu: %ld events, %ld restarts of the game, peak %ld live nodes, scenes: %s\n",
                static_cast<unsigned long long>(options_.seed), options_.events, relaunches_,
                invariants_.peakLiveNodes(), seen.c_str());
    session_.reset();
    shutDown(renderer_);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    MonkeyOptions options;
    CLI::App cli{"Plays a seeded random stream of input against the headless game and checks it holds."};
    cli.add_option("--seed", options.seed, "the stream's seed (also the game's --seed)");
    cli.add_option("--events", options.events, "how many events to play")->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir, "the game's data folder (default: a fresh one, removed afterwards)");
    cli.add_option("--assets", options.assetDir, "the asset pack");
    cli.add_option("--trace", options.trace, "writes every step played as a script line");
    cli.add_option("--hang-seconds", options.hangSeconds, "wall time one event may take")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    runningSeed = options.seed;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&reportRecent);
#endif
    std::filesystem::path fresh;
    if (options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pomelin-monkey-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("monkey: cannot make a data folder");
            return 1;
        }
        fresh = pattern;
        options.dataDir = pattern;
    }
    const int status = Monkey(options).run();
    std::error_code ignored;
    if (!fresh.empty() && status == 0) std::filesystem::remove_all(fresh, ignored);
    return status;
}
