// Linked into every test executable. Tests never need a display or a sound device (a value set from
// outside, by a developer looking at a real window, is left alone), the director reports the game's
// window while no renderer is open, and whatever a test left in the engine's release pool or
// running scene is freed, and the audio engine, the renderer and SDL are closed (their threads with
// them) before the process ends, so LeakSanitizer reports only real leaks.
#include "app/GameWindow.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "support/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const bool environmentReady = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

class HeadlessEngine : public ::testing::Environment {
public:
    /// Without a renderer the director reports the game's window.
    void SetUp() override {
        engine::Director::getInstance()->setWinSize({gameWindow::kWidthPoints, gameWindow::kHeightPoints});
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        for (int i = 0; i < 100 && engine::ReleasePool::pending() > 0; ++i) engine::ReleasePool::drain();
        engine::AudioEngine::resetInstance();
        testing_support::closeSharedHeadlessRenderer();
    }
};

::testing::Environment* const headlessEngine = ::testing::AddGlobalTestEnvironment(new HeadlessEngine);

}  // namespace
