#include "support/HeadlessRenderer.h"

#include "engine/render/Renderer.h"

namespace testing_support {

engine::Renderer& sharedHeadlessRenderer(int widthPoints, int heightPoints) {
    // Never freed: the renderer lives until the process ends, like the window of a game.
    static engine::Renderer* shared = [&] {
        auto* renderer = new engine::Renderer();
        renderer->openHeadless(widthPoints, heightPoints);
        return renderer;
    }();
    return *shared;
}

}  // namespace testing_support
