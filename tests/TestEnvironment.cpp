// Linked into every test executable. Tests never need a display or a sound device (a value set from
// outside, by a developer looking at a real window, is left alone), and whatever a test left in the
// engine's release pool or running scene is freed before the process ends, so LeakSanitizer reports
// only real leaks.
#include "engine/base/Ref.h"
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const bool environmentReady = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

class FreeEngineObjectsAtExit : public ::testing::Environment {
public:
    void TearDown() override {
        engine::Director::getInstance()->reset();
        for (int i = 0; i < 100 && engine::ReleasePool::pending() > 0; ++i) engine::ReleasePool::drain();
    }
};

::testing::Environment* const freeEngineObjects = ::testing::AddGlobalTestEnvironment(new FreeEngineObjectsAtExit);

}  // namespace
