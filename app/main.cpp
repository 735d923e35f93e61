// Pomelin: the game window, or the headless automation mode (--headless --script FILE).

#include "GameApplication.h"
#include "GameStartup.h"
#include "LaunchOptions.h"
#include "ScriptSession.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

#include <cstdlib>

namespace {

int runHeadless(const LaunchOptions& options) {
    // Has to be set before SDL starts its video; the final 1 overrides a driver already named in
    // the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Chosen before prepareServices, which fetches the audio engine.
    engine::AudioEngine::useRecordingBackend();
    const std::string dataDir = prepareServices(options);
    auto app = createGameApplication();
    engine::Renderer renderer;
    // The session is a temporary, gone by the end of this statement and so before shutDown takes
    // the renderer and scenes away.
    int status = startGame(*app, renderer, options, dataDir) ? ScriptSession(&renderer, false).run(options.script) : 1;
    shutDown(renderer);
    return status;
}

int runWindow(const LaunchOptions& options) {
    const std::string dataDir = prepareServices(options);
    auto app = createGameApplication();
    engine::Renderer renderer;
    if (!startGame(*app, renderer, options, dataDir)) {
        shutDown(renderer);
        return 1;
    }
    int status = options.script.empty() ? 0 : ScriptSession(&renderer, true).run(options.script);
    // Without a script the game is simply played. After one, the window stays open only if the
    // script succeeded and --exit was not given; a failed script closes it with status 1.
    const bool keepPlaying = options.script.empty() || (status == 0 && !options.exitAfterScript);
    if (keepPlaying && !engine::Director::getInstance()->isEnded()) app->runLoop(renderer);
    shutDown(renderer);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    if (auto exitCode = parseLaunchOptions(argc, argv, options)) return *exitCode;
    return options.headless ? runHeadless(options) : runWindow(options);
}
