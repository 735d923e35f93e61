#include "support/HeadlessRenderer.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <memory>

namespace testing_support {

namespace {
std::unique_ptr<engine::Renderer> shared;
}  // namespace

engine::Renderer& sharedHeadlessRenderer(int widthPoints, int heightPoints) {
    // Lives until the test program closes it, like the window of a game.
    if (!shared) {
        shared = std::make_unique<engine::Renderer>();
        shared->openHeadless(widthPoints, heightPoints);
    }
    return *shared;
}

void closeSharedHeadlessRenderer() {
    if (shared) {
        engine::Director::getInstance()->setRenderer(nullptr);
        shared->close();
        shared.reset();
    }
    SDL_Quit();
}

}  // namespace testing_support
