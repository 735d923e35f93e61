#include "engine/automation/EngineDriver.h"

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

namespace engine::automation {

void connectToEngine(CommandContext& context, Renderer* renderer, bool presentEachFrame) {
    Director* director = Director::getInstance();
    context.stepFrame = [director, renderer, presentEachFrame] {
        director->stepFrame();
        if (!presentEachFrame || !renderer) return;
#ifndef __EMSCRIPTEN__
        // A script playing in a window keeps the window responsive and runs at the frame rate. (In
        // the browser the whole script runs inside one call: the page shows nothing until it
        // returns, so a frame shown or waited for there would only cost time.)
        renderer->present();
        SDL_PumpEvents();
        static Uint64 nextFrame = 0;
        const Uint64 now = SDL_GetTicks64();
        if (nextFrame > now) SDL_Delay(static_cast<Uint32>(nextFrame - now));
        nextFrame = SDL_GetTicks64() + 16;
#endif
    };
    context.frameCount = [director] { return static_cast<unsigned long>(director->getTotalFrames()); };
    context.touch = [director](TouchPhase phase, Vec2 point) {
        TouchDispatcher* touches = director->getTouchDispatcher();
        switch (phase) {
        case TouchPhase::Began: touches->touchBegan(0, point); break;
        case TouchPhase::Moved: touches->touchMoved(0, point); break;
        case TouchPhase::Ended: touches->touchEnded(0, point); break;
        }
    };
    context.backKey = [director] { director->getKeypadDispatcher()->dispatchBackClicked(); };
    context.tilt = [director](float x, float y, float z) {
        director->getAccelerometer()->dispatch({x, y, z, director->getTotalTime()});
    };
    context.runningScene = [director]() -> Node* { return director->getRunningScene(); };
    context.screenshot = [director, renderer](const std::string& path) {
        if (!renderer) return false;
        renderer->beginFrame(director->getClearColor());
        if (Scene* scene = director->getRunningScene()) scene->visit(*renderer, AffineTransform::identity());
        renderer->endFrame();
        return renderer->screenshot(path);
    };
}

}  // namespace engine::automation
