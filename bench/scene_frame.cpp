// The steady frame of every scene the game can make, headless at 480 x 860: the room and each
// registered mini-game, brought to steady play by a few automation lines (a game: its start button
// tapped, a few seconds of play). For each scene, three frames are timed in turn:
//   floor    the very draw calls the engine sent for one frame, sent straight to SDL;
//   engine   the engine's frame (scheduled calls, actions, the scene walk, batching, present);
//   blended  the draw calls the same frame makes with every picture blended and the clear always
//            drawn (the renderer's opaque shortcuts off): the fill-rate floor the shortcuts beat.
// Every frame is presented and one pixel read back, so the rasterizer's work is inside its time.
//
// The scenes come from the table below, or from arguments --scene=NAME or --scene=NAME:LINE;LINE
// (NAME is "room" or "game N"). A game that is not registered in this build is skipped.
//
// Two measurements of the room's menu pages come with the room (BM_RoomMenu):
//   page_open  the frame in which the heaviest page opens (the 40 pants colours of the shop, each
//              with its price marks) from the tap on its tile, against the steady room frame;
//   swipe      a frame while a finger drags that page's grid sideways, against the same frame's
//              draw calls sent straight to SDL.

#include "BenchGame.h"
#include "PairedRuns.h"
#include "game/record/RecordSlots.h"

#include "Composition.h"
#include "engine/audio/AudioEngine.h"
#include "engine/automation/EngineDriver.h"
#include "engine/automation/SceneCommands.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SettingsStore.h"
#include "game/app/GameApp.h"
#include "game/record/qwerty.h"
#include "game/stage/SceneFactory.h"
#include "host/DesktopHost.h"
#include "support/HeadlessRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct SceneEntry {
    std::string name;   // "room" or "game N"
    std::string setup;  // automation lines, one a line
};

/// Every scene measured by default. A game's start button sits at (240, 243) on its instruction screen.
std::vector<SceneEntry> defaultScenes() {
    std::vector<SceneEntry> scenes{{"room", "wait 3"}};
    for (int game = 1; game <= stageScenes::kGameCount; ++game)
        scenes.push_back({"game " + std::to_string(game), "wait 1\ntap 240 243\nwait 4"});
    return scenes;
}

/// A new scene of the name, or nullptr when this build has none.
Scene* makeScene(const std::string& name) {
    if (name == "room") return stageScenes::newRoomScene();
    if (name.rfind("game ", 0) != 0) return nullptr;
    const int game = std::atoi(name.c_str() + 5);
    if (game < 1 || game > stageScenes::kGameCount) return nullptr;
    qwerty::dataSet(recordSlot::currentGame, recordSlot::bestScoreOf(game));
    return stageScenes::newGameScene(game);
}

using bench_game::readBack;
using bench_game::renderer;

void startGameServices() { bench_game::startGameServices("pomelin-bench-scenes"); }

/// Draw calls sent straight to SDL, cleared first, presented and finished.
class RawFrame {
public:
    explicit RawFrame(FrameCapture capture) : capture_(std::move(capture)) {
        std::size_t most = 0;
        for (const auto& batch : capture_.batches) most = std::max(most, batch.vertices.size());
        for (std::size_t q = 0; q < most / 4; ++q) {
            const int b = static_cast<int>(q * 4);
            indices_.insert(indices_.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
    }
    void draw() const {
        SDL_Renderer* sdl = renderer().sdlRenderer();
        const Color4B clear = Director::getInstance()->getClearColor();
        SDL_SetRenderDrawColor(sdl, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(sdl);
        for (const auto& batch : capture_.batches) {
            const auto mode = static_cast<SDL_BlendMode>(batch.blendMode);
            if (batch.texture)
                SDL_SetTextureBlendMode(batch.texture, mode);
            else
                SDL_SetRenderDrawBlendMode(sdl, mode);
            SDL_RenderGeometry(sdl, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                               indices_.data(), static_cast<int>(batch.vertices.size() / 4 * 6));
        }
        SDL_RenderPresent(sdl);
        readBack();
    }
    std::size_t drawCalls() const { return capture_.batches.size(); }

private:
    FrameCapture capture_;
    std::vector<int> indices_;
};

FrameCapture captureFrame(bool opaqueShortcuts) {
    FrameCapture capture;
    renderer().setOpaqueShortcuts(opaqueShortcuts);
    renderer().setCapture(&capture);
    Director::getInstance()->stepFrame();
    renderer().setCapture(nullptr);
    renderer().setOpaqueShortcuts(true);
    return capture;
}

void engineFrame() {
    Director::getInstance()->stepFrame();
    renderer().present();
    readBack();
}

/// Runs the scene's set-up lines through the automation commands.
bool bringToSteadyPlay(const SceneEntry& entry, std::string& error) {
    automation::CommandContext context;
    automation::connectToEngine(context, &renderer(), false);
    automation::ScriptRunner runner;
    automation::addSceneCommands(runner, context);
    automation::ScriptResult result = runner.runText(entry.setup, entry.name);
    error = result.error;
    return result.ok;
}

void BM_SceneFrame(benchmark::State& state, const SceneEntry& entry) {
    startGameServices();
    Director* director = Director::getInstance();
    director->reset();
    RefPtr<Scene> scene = makeScene(entry.name);
    if (!scene) {
        state.SkipWithError(("no scene " + entry.name + " in this build").c_str());
        return;
    }
    director->runWithScene(scene.get());
    director->stepFrame();
    std::string error;
    if (!bringToSteadyPlay(entry, error)) {
        state.SkipWithError(("the set-up failed: " + error).c_str());
        director->reset();
        return;
    }
    const RawFrame floor(captureFrame(true));
    const RawFrame blended(captureFrame(false));
    const int quads = renderer().lastFrameQuads();

    bench_support::PairedRuns runs;
    runs.add("floor", [&] { floor.draw(); });
    runs.add("engine", engineFrame);
    runs.add("blended", [&] { blended.draw(); });
    for (auto _ : state) state.SetIterationTime(runs.round());
    runs.report(state);
    runs.reportRatio(state, "engine", "blended");
    state.counters["draw_calls"] = static_cast<double>(floor.drawCalls());
    state.counters["quads"] = quads;
    director->reset();
}

/// Runs automation lines on the running scene (no timing of its own).
void runLines(automation::ScriptRunner& runner, const std::string& lines) {
    const automation::ScriptResult result = runner.runText(lines, "menu");
    if (!result.ok) std::fprintf(stderr, "menu set-up: %s\n", result.error.c_str());
}

// The room's shop: the shop button, then the wardrobe; the pants tile opens the pants shop.
constexpr const char* kToWardrobe = "tap 413 80\nwait 0.3\ntap 390 406\nwait 0.3";
constexpr const char* kOpenPantsShop = "tap 240 95";

/// The room in the bedroom with the tutorial done (the back key closes pages), at the wardrobe's
/// pants shop; scripted lines go to its runner.
struct RoomAtPantsShop {
    automation::CommandContext context;
    automation::ScriptRunner runner;

    RoomAtPantsShop() {
        startGameServices();
        Director* director = Director::getInstance();
        director->reset();
        qwerty::dataSet(recordSlot::currentRoom, 45);  // the bedroom
        qwerty::dataSet(recordSlot::tutorialStep, 2);
        RefPtr<Scene> scene = makeScene("room");
        director->runWithScene(scene.get());
        director->stepFrame();
        automation::connectToEngine(context, &renderer(), false);
        automation::addSceneCommands(runner, context);
        runLines(runner, std::string("wait 3\n") + kToWardrobe + "\n" + kOpenPantsShop + "\nwait 0.3");
    }
};

void BM_RoomMenu_PageOpen(benchmark::State& state) {
    RoomAtPantsShop room;
    automation::ScriptRunner& runner = room.runner;

    bench_support::PairedRuns runs;
    runs.add("steady_room", engineFrame);
    runs.add("page_open", [&] {
        runLines(runner, kOpenPantsShop);
        engineFrame();
    });
    for (auto _ : state) {
        runLines(runner, "key back\nwait 0.3");
        double seconds = runs.roundOf(0);
        runLines(runner, kToWardrobe);
        seconds += runs.roundOf(1);
        state.SetIterationTime(seconds);
        runLines(runner, "wait 0.3");
    }
    runs.report(state);
    Director::getInstance()->reset();
}

void BM_RoomMenu_Swipe(benchmark::State& state) {
    RoomAtPantsShop room;
    automation::ScriptRunner& runner = room.runner;
    // A finger down on the grid and past the tap moves: from here every move drags the grid.
    runLines(runner,
             "touch down 300 400\nframes 1\ntouch move 295 400\ntouch move 290 400\ntouch move 285 400\n"
             "touch move 280 400\ntouch move 275 400\nframes 1");
    bool left = true;
    const auto moveFinger = [&] {
        runLines(runner, left ? "touch move 200 400" : "touch move 300 400");
        left = !left;
    };
    moveFinger();
    const RawFrame floor(captureFrame(true));

    bench_support::PairedRuns runs;
    runs.add("floor", [&] { floor.draw(); });
    runs.add("swipe", [&] {
        moveFinger();
        engineFrame();
    });
    for (auto _ : state) state.SetIterationTime(runs.round());
    runs.report(state);
    state.counters["draw_calls"] = static_cast<double>(floor.drawCalls());
    runLines(runner, "touch up 300 400");
    Director::getInstance()->reset();
}

std::vector<SceneEntry> scenesFromArguments(int& argc, char** argv) {
    std::vector<SceneEntry> scenes;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--scene=", 0) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        const std::string value = arg.substr(8);
        const std::size_t colon = value.find(':');
        SceneEntry entry{value.substr(0, colon), ""};
        for (const SceneEntry& known : defaultScenes())
            if (known.name == entry.name) entry.setup = known.setup;
        if (colon != std::string::npos) {
            entry.setup = value.substr(colon + 1);
            for (char& c : entry.setup)
                if (c == ';') c = '\n';
        }
        scenes.push_back(entry);
    }
    argc = kept;
    return scenes;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<SceneEntry> scenes = scenesFromArguments(argc, argv);
    if (scenes.empty()) scenes = defaultScenes();
    startGameServices();
    for (const SceneEntry& entry : scenes) {
        {
            RefPtr<Scene> probe = makeScene(entry.name);
            if (!probe) {
                std::fprintf(stderr, "skipped: %s is not registered in this build\n", entry.name.c_str());
                continue;
            }
        }
        ReleasePool::drain();
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + entry.name).c_str(), BM_SceneFrame, entry)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    benchmark::RegisterBenchmark("BM_RoomMenu/page_open", BM_RoomMenu_PageOpen)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RegisterBenchmark("BM_RoomMenu/swipe", BM_RoomMenu_Swipe)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Director::getInstance()->reset();
    return 0;
}
