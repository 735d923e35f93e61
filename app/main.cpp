// Pomelin: the game window, or the headless automation mode (--headless --script FILE).

#include "Folders.h"
#include "GameApplication.h"
#include "LaunchOptions.h"
#include "ScriptSession.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SettingsStore.h"
#include "game/stage/StageRandom.h"
#include "host/DesktopHost.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

long scriptSeed = 0;

/// --seed: the game's random numbers are seeded again right after every seeding the game does.
void applySeed(const LaunchOptions& options) {
    if (!options.seed) return;
    scriptSeed = *options.seed;
    srand48(scriptSeed);
    stageRandom::setAfterSeedHook([] { srand48(scriptSeed); });
}

std::string prepareServices(const LaunchOptions& options) {
    engine::Log::setEcho(options.verboseLog);
    Folders folders = resolveFolders(options);
    engine::FileUtils::setAssetRoot(folders.assets);
    engine::SettingsStore::setDefaultPath(folders.data + "/settings.db");
    engine::AudioEngine::shared().setClock([] { return engine::Director::getInstance()->getTotalTime(); });
    host::installDesktopHost({folders.data, options.headless, options.clockMinute});
    applySeed(options);
    return folders.data;
}

void shutDown(engine::Renderer& renderer) {
    engine::Director::getInstance()->reset();
    engine::SettingsStore::resetShared();
    engine::AudioEngine::resetShared();
    renderer.close();
    SDL_Quit();
}

/// Launches the game on an open renderer and plays the script; the exit status.
int playScript(engine::Application& app, engine::Renderer& renderer, const std::string& script, bool inWindow) {
    engine::Director::getInstance()->setRenderer(&renderer);
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "%s:0: the game failed to launch\n", script.c_str());
        return 1;
    }
    engine::Director::getInstance()->stepFrame();  // the first scene enters
    return ScriptSession(&renderer, inWindow).run(script);
}

int runHeadless(const LaunchOptions& options) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::AudioEngine::useRecordingBackend();
    auto app = createGameApplication(options, prepareServices(options));
    engine::Renderer renderer;
    if (!renderer.openHeadless(options.windowWidth, options.windowHeight)) {
        std::fprintf(stderr, "%s:0: cannot start the offscreen renderer\n", options.script.c_str());
        return 1;
    }
    int status = playScript(*app, renderer, options.script, false);
    shutDown(renderer);
    return status;
}

int runWindow(const LaunchOptions& options) {
    auto app = createGameApplication(options, prepareServices(options));
    if (options.script.empty()) return app->run({"Pomelin", options.windowWidth, options.windowHeight});
    engine::Renderer renderer;
    if (!renderer.openWindow("Pomelin", options.windowWidth, options.windowHeight)) {
        std::fprintf(stderr, "cannot open the game window: %s\n", SDL_GetError());
        return 1;
    }
    int status = playScript(*app, renderer, options.script, true);
    if (status == 0 && !options.exitAfterScript && !engine::Director::getInstance()->isEnded()) app->runLoop(renderer);
    shutDown(renderer);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    if (auto exitCode = parseLaunchOptions(argc, argv, options)) return *exitCode;
    return options.headless ? runHeadless(options) : runWindow(options);
}
