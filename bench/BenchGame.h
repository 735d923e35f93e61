#pragma once
// The whole game started headless for a benchmark, composed as the executable composes it: the
// asset pack, a fresh data folder, the recording audio backend, the desktop host, every scene
// registered and the game launched once per process.

#include "Composition.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SettingsStore.h"
#include "game/app/GameApp.h"
#include "host/DesktopHost.h"
#include "support/HeadlessRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench_game {

inline engine::Renderer& renderer() { return testing_support::sharedHeadlessRenderer(480, 860); }

/// Starts the game once; folder names the benchmark's data folder in the temporary directory.
inline void startGameServices(const char* folder) {
    static const bool started = [folder] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const std::string data = (std::filesystem::temp_directory_path() / folder).string();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::FileUtils::setAssetRoot(POMELIN_BENCH_ASSETS);
        engine::SettingsStore::setDefaultPath(data + "/settings.db");
        engine::AudioEngine::useRecordingBackend();
        host::installDesktopHost({data, true, {}});
        engine::Director::getInstance()->setRenderer(&renderer());
        composeGame(LaunchOptions{});
        static GameApp app;
        app.applicationDidFinishLaunching();
        return true;
    }();
    (void)started;
}

/// Reads one pixel back, so the frame's drawing has finished when the timer stops.
inline void readBack() {
    SDL_Rect pixel{0, 0, 1, 1};
    Uint32 value = 0;
    SDL_RenderReadPixels(renderer().sdlRenderer(), &pixel, SDL_PIXELFORMAT_RGBA32, &value, 4);
    benchmark::DoNotOptimize(value);
}

}  // namespace bench_game
