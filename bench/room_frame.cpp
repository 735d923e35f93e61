// Frame cost of the pet room in its steady state, headless: the engine's frame (the room's
// scheduled calls and actions, the scene walk, batching, present) against the floor, the very same
// draw calls captured from one room frame and sent straight to SDL. Both read back one pixel a
// frame, so the GPU's work is finished inside the measured time.

#include "game/room/HelloWorld.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SettingsStore.h"
#include "host/DesktopHost.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {

// Holds what both kinds of frame share: the renderer, the batches captured from one engine frame
// and one index list for replaying them. The constructor does all the set-up in order: data
// directory and services first, then the renderer, the scene, the settling frames and the capture.
struct Room {
    Renderer renderer;
    FrameCapture frame;
    std::vector<int> indices;

    Room() {
        // The last argument 0 keeps a driver already chosen in the environment. This must come
        // before the renderer opens, since SDL reads the variable when its video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const std::string data = (std::filesystem::temp_directory_path() / "pomelin-bench-room").string();
        // Starts from an empty directory, so settings stored by an earlier run cannot change the
        // room being measured.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        FileUtils::setAssetRoot(POMELIN_BENCH_ASSETS);
        SettingsStore::setDefaultPath(data + "/settings.db");
        AudioEngine::useRecordingBackend();
        host::installDesktopHost({data, true, {}});
        renderer.openHeadless(480, 860);
        Director* director = Director::getInstance();
        director->setRenderer(&renderer);
        director->runWithScene(HelloWorld::scene());
        for (int i = 0; i < 180; ++i) engineFrame();  // past the entry animations
        // Capture is on for exactly one step and then off again, so the frames timed later leave
        // the stored batches unchanged.
        renderer.setCapture(&frame);
        director->stepFrame();
        renderer.setCapture(nullptr);
        // One index list sized for the largest batch serves them all, because quad q always uses
        // vertices 4q to 4q+3. Quad 1, for example, gives 4, 5, 6, 6, 5, 7.
        std::size_t most = 0;
        for (const auto& batch : frame.batches) most = std::max(most, batch.vertices.size());
        for (std::size_t q = 0; q < most / 4; ++q) {
            int b = static_cast<int>(q * 4);
            indices.insert(indices.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
    }

    void readBack() {
        SDL_Rect pixel{0, 0, 1, 1};
        Uint32 value = 0;
        SDL_RenderReadPixels(renderer.sdlRenderer(), &pixel, SDL_PIXELFORMAT_RGBA32, &value, 4);
        benchmark::DoNotOptimize(value);
    }

    void engineFrame() {
        Director::getInstance()->stepFrame();
        // Read before presenting, because SDL does not keep the back buffer's contents valid after
        // a present.
        readBack();
        renderer.present();
    }

    void floorFrame() {
        SDL_Renderer* sdl = renderer.sdlRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        // Replayed in captured order, since blended quads depend on what lies beneath them. The
        // blend mode belongs to the texture, so it is set again for each batch; a batch without a
        // texture is drawn in its vertex colours. A batch of 12 vertices uses the first 18
        // indices.
        for (const auto& batch : frame.batches) {
            if (batch.texture) SDL_SetTextureBlendMode(batch.texture, static_cast<SDL_BlendMode>(batch.blendMode));
            SDL_RenderGeometry(sdl, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                               indices.data(), static_cast<int>(batch.vertices.size() / 4 * 6));
        }
        readBack();
        SDL_RenderPresent(sdl);
    }
};

Room& room() {
    // Built on the first call and reused by the later ones, so the costly set-up happens once,
    // before a timed loop begins. It is never deleted, so its destructor does not run at exit.
    static Room* shared = new Room();
    return *shared;
}

double secondsOf(const std::function<void()>& frame) {
    auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RoomFrame(benchmark::State& state) {
    Room& r = room();
    for (auto _ : state) r.engineFrame();
    // Counted from the captured frame, not from the frames just timed.
    state.counters["draw_calls"] = static_cast<double>(r.frame.batches.size());
}

void BM_RoomFloor(benchmark::State& state) {
    Room& r = room();
    for (auto _ : state) r.floorFrame();
}

/// Engine and floor frames taken in turn, so a busy machine slows both alike.
void BM_RoomOverFloor(benchmark::State& state) {
    Room& r = room();
    double engineTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        double engine = secondsOf([&] { r.engineFrame(); });
        double floor = secondsOf([&] { r.floorFrame(); });
        engineTotal += engine;
        floorTotal += floor;
        // Manual time makes the benchmark's own figure the sum of the pair; the counters below
        // split it.
        state.SetIterationTime(engine + floor);
    }
    state.counters["engine_ms"] = engineTotal * 1000 / static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorTotal * 1000 / static_cast<double>(state.iterations());
    // A ratio of totals, so longer frames weigh more than in a mean of per-pair ratios: pairs of 2
    // over 1 ms and 9 over 3 ms give 11 / 4 = 2.75, not 2.5.
    state.counters["ratio"] = engineTotal / floorTotal;
}

}  // namespace

BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomOverFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
