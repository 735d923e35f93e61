// The browser's frame loop: the page calls one frame per display refresh
// (emscripten_set_main_loop), and runLoop() hands the loop to the page and does not return. The
// phone's motion sensor reaches the game through the page's DeviceMotion events; without one the
// arrow keys tilt, as on a desktop.
#include "engine/app/Application.h"

#include "engine/app/DesktopInput.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr double kMaxFrameSeconds = 0.25;

struct WebLoop {
    Application* app = nullptr;
    Renderer* renderer = nullptr;
    Uint64 last = 0;
    bool restartClock = true;
    bool motion = false;        // the page has reported a motion sensor reading
    bool finishFrames = false;  // the page's figures ask each frame to wait for its pixels
};
WebLoop loop;

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* event, void*) {
    if (!(event->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY))
        return EM_FALSE;
    loop.motion = true;
    const float gravity[3] = {static_cast<float>(event->accelerationIncludingGravityX),
                              static_cast<float>(event->accelerationIncludingGravityY),
                              static_cast<float>(event->accelerationIncludingGravityZ)};
    Director* director = Director::getInstance();
    director->getAccelerometer()->dispatch(accelerationFromSensor(gravity, director->getTotalTime()));
    return EM_FALSE;
}

}  // namespace

struct WebFrame {
    static void run();
};

void WebFrame::run() {
    Application& app = *loop.app;
    Director* director = Director::getInstance();
    SDL_Event event;
    while (SDL_PollEvent(&event)) app.handleEvent(event);
    if (std::exchange(app.resized_, false)) loop.renderer->refreshSize();
    if (director->isEnded()) {
        emscripten_cancel_main_loop();
        EM_ASM(if (Module.pomelinEnded) Module.pomelinEnded(););
        return;
    }
    if (!director->isAnimating()) {
        loop.restartClock = true;  // in the background time does not run
        return;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    if (std::exchange(loop.restartClock, false)) {
        loop.last = now - static_cast<Uint64>(director->getAnimationInterval() *
                                              static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    double elapsed = seconds(now - loop.last);
    loop.last = now;
    Accelerometer* accelerometer = director->getAccelerometer();
    if (!loop.motion && accelerometer->hasDelegates())
        accelerometer->dispatch(tiltFromArrowKeys(app.arrows_, director->getTotalTime()));
    const double started = emscripten_get_now();
    director->mainLoop(static_cast<float>(std::min(elapsed, kMaxFrameSeconds)));
    loop.renderer->present();
    // The page's figures: when the first frame was drawn, and the cost of the frames drawn so far.
    // With Module.pomelinFinishFrames set, each frame also waits for its pixels (one read back), as
    // the native frame benchmark does; the page's answer is read with the figures, for the next frame.
    if (loop.finishFrames) {
        SDL_Rect pixel{0, 0, 1, 1};
        Uint32 value = 0;
        SDL_RenderReadPixels(loop.renderer->sdlRenderer(), &pixel, SDL_PIXELFORMAT_RGBA32, &value, 4);
    }
    loop.finishFrames = EM_ASM_INT(
        {
            if (!Module.pomelinFirstFrame) Module.pomelinFirstFrame = performance.now();
            Module.pomelinFrames = (Module.pomelinFrames || 0) + 1;
            Module.pomelinFrameMs = (Module.pomelinFrameMs || 0) + $0;
            return Module.pomelinFinishFrames ? 1 : 0;
        },
        emscripten_get_now() - started);
}

void Application::runLoop(Renderer& renderer) {
    renderer_ = &renderer;
    loop.app = this;
    loop.renderer = &renderer;
    loop.restartClock = true;
    emscripten_set_devicemotion_callback(nullptr, EM_FALSE, onMotion);
    // Never returns: the page owns the loop from here on, and the stack of main() stays in place.
    emscripten_set_main_loop(WebFrame::run, 0, 1);
}

}  // namespace engine
