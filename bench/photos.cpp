// Photos, headless at 480 x 860:
//   BM_OpenGallery    opening the gallery of 48 saved photos (the page built and its first frame
//                     drawn), against the floor of decoding the same 48 PNG files one after another;
//   BM_FramesWhileSaving  the room's frames while a photo is written (the frame of the save tap and
//                     every frame until the file is there), against the steady frame of the same
//                     screen (the camera page up) and of the room alone;
//   BM_SaveTapParts   the save tap's own work on the main thread: reading the capture's pixels and
//                     storing the photo counter.

#include "BenchGame.h"
#include "PairedRuns.h"

#include "Composition.h"
#include "engine/audio/AudioEngine.h"
#include "engine/automation/DesignSpace.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/SettingsStore.h"
#include "game/app/GameApp.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/services/Kavro.h"
#include "game/services/PhotoFiles.h"
#include "host/DesktopHost.h"
#include "support/HeadlessRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kGalleryPhotos = 48;

using bench_game::readBack;
using bench_game::renderer;

void startGameServices() { bench_game::startGameServices("pomelin-bench-photos"); }

void frame() {
    Director::getInstance()->stepFrame();
    renderer().present();
    readBack();
}

void tap(Vec2 design) {
    const Vec2 p = automation::designSpace().toWindow(design);
    Director::getInstance()->getTouchDispatcher()->touchBegan(0, p);
    Director::getInstance()->getTouchDispatcher()->touchEnded(0, p);
}

/// A fresh room in the family room, settled for a few seconds.
HelloWorld* openRoom() {
    int* r = qwerty::sharedQwerty()->record;
    r[recordSlot::tutorialStep] = 2;
    r[recordSlot::sleepState] = 0;
    r[recordSlot::currentRoom] = HelloWorld::kFamilyRoom;
    r[recordSlot::backFromGame] = 0;
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = HelloWorld::scene();
    director->runWithScene(scene);
    for (int i = 0; i < 120; ++i) frame();
    return dynamic_cast<HelloWorld*>(scene->getChildByTag(HelloWorld::kLayerTag));
}

/// The camera page opened and its save button tapped; false when the page did not come up.
/// With frameSeconds, the page's steady frames before the tap go to pageSeconds.
bool savePhoto(HelloWorld* room, std::vector<double>* frameSeconds, std::vector<double>* pageSeconds = nullptr) {
    tap({42, 681});
    for (int i = 0; i < 10; ++i) frame();
    if (!room->photos().savePhotoButton()) return false;
    const int before = photoFiles::lastNumber();
    auto timed = [&](auto&& step, std::vector<double>* into) {
        const auto start = std::chrono::steady_clock::now();
        step();
        if (into) into->push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    for (int i = 0; i < 20; ++i) timed(frame, pageSeconds);
    timed(
        [&] {
            tap({240, 54});
            frame();
        },
        frameSeconds);
    // Every frame until the file is written and the host told.
    while (photoFiles::writesInProgress() > 0) timed(frame, frameSeconds);
    timed(frame, frameSeconds);
    room->keyBackClicked();
    frame();
    return photoFiles::lastNumber() > before;
}

void BM_OpenGallery(benchmark::State& state) {
    startGameServices();
    HelloWorld* room = openRoom();
    if (!savePhoto(room, nullptr)) {
        state.SkipWithError("the camera page did not save a photo");
        return;
    }
    photoFiles::finishWrites();
    const int first = photoFiles::lastNumber();
    std::vector<std::string> paths;
    for (int n = 1; n <= kGalleryPhotos; ++n) {
        const std::string path = photoFiles::pathOf(n);
        if (n != first)
            std::filesystem::copy_file(photoFiles::pathOf(first), path,
                                       std::filesystem::copy_options::overwrite_existing);
        paths.push_back(path);
    }
    Kavro::save("saver", kGalleryPhotos);

    bench_support::PairedRuns runs;
    runs.add("decode", [&] {
        for (const std::string& path : paths) SDL_FreeSurface(Texture::decodeFile(path));
    });
    runs.add("gallery", [&] {
        room->showMenu(272);
        frame();
    });
    for (auto _ : state) {
        double seconds = runs.roundOf(0);
        seconds += runs.roundOf(1);
        state.SetIterationTime(seconds);
        room->hideMenu();
        frame();
    }
    runs.report(state);
    Director::getInstance()->reset();
}

void BM_FramesWhileSaving(benchmark::State& state) {
    startGameServices();
    HelloWorld* room = openRoom();
    std::vector<double> steady, steadyPage, saving, tapFrames, later;
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            steady.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::vector<double> frames;
        if (!savePhoto(room, &frames, &steadyPage)) {
            state.SkipWithError("the camera page did not save a photo");
            return;
        }
        saving.insert(saving.end(), frames.begin(), frames.end());
        tapFrames.push_back(frames.front());
        later.push_back(*std::max_element(frames.begin() + 1, frames.end()));
        state.SetIterationTime(*std::max_element(frames.begin(), frames.end()));
    }
    const double median = bench_support::PairedRuns::percentile(steady, 0.5);
    std::sort(saving.begin(), saving.end());
    const double pageMedian = bench_support::PairedRuns::percentile(steadyPage, 0.5);
    state.counters["steady_ms"] = median * 1000;
    state.counters["steady_page_ms"] = pageMedian * 1000;
    state.counters["saving_max_over_steady_page"] = saving.back() / pageMedian;
    state.counters["saving_p90_over_steady_page"] = bench_support::PairedRuns::percentile(saving, 0.9) / pageMedian;
    state.counters["saving_max_ms"] = saving.back() * 1000;
    state.counters["saving_p90_ms"] = bench_support::PairedRuns::percentile(saving, 0.9) * 1000;
    state.counters["saving_max_over_steady"] = saving.back() / median;
    state.counters["saving_frames"] = static_cast<double>(saving.size());
    state.counters["tap_frame_median_ms"] = bench_support::PairedRuns::percentile(tapFrames, 0.5) * 1000;
    state.counters["tap_frame_max_ms"] = bench_support::PairedRuns::percentile(tapFrames, 1.0) * 1000;
    state.counters["later_max_median_ms"] = bench_support::PairedRuns::percentile(later, 0.5) * 1000;
    Director::getInstance()->reset();
}

}  // namespace

BENCHMARK(BM_OpenGallery)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FramesWhileSaving)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

BENCHMARK_MAIN();

namespace {

/// The save tap's main-thread parts alone: reading the capture's pixels and storing the counter.
void BM_SaveTapParts(benchmark::State& state) {
    startGameServices();
    HelloWorld* room = openRoom();
    tap({42, 681});
    for (int i = 0; i < 10; ++i) frame();
    RenderTexture* capture = room->photos().photoTexture();
    if (!capture) {
        state.SkipWithError("no capture");
        return;
    }
    std::vector<double> reads, flushes;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        SDL_FreeSurface(capture->readPixels());
        reads.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        start = std::chrono::steady_clock::now();
        Kavro::save("benchCounter", static_cast<int>(reads.size()));
        SettingsStore::getInstance()->flush();
        flushes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(reads.back() + flushes.back());
    }
    state.counters["read_median_ms"] = bench_support::PairedRuns::percentile(reads, 0.5) * 1000;
    state.counters["read_max_ms"] = bench_support::PairedRuns::percentile(reads, 1.0) * 1000;
    state.counters["flush_median_ms"] = bench_support::PairedRuns::percentile(flushes, 0.5) * 1000;
    state.counters["flush_max_ms"] = bench_support::PairedRuns::percentile(flushes, 1.0) * 1000;
    Director::getInstance()->reset();
}

}  // namespace

BENCHMARK(BM_SaveTapParts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
