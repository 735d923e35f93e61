// The window's frame loop: the part of the application that talks to the renderer.
#include "engine/app/Application.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {
/// The longest frame fed to the director: a stall (a window being dragged, a debugger stop)
/// should not jump the game clock ahead.
constexpr double kMaxFrameSeconds = 0.25;

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }
}  // namespace

void Application::runLoop(Renderer& renderer) {
    Director* director = Director::getInstance();
    renderer_ = &renderer;
    openSensor();
    restartClock_ = true;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!director->isEnded()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(event);
        if (director->isEnded()) break;
        if (std::exchange(resized_, false)) renderer.refreshSize();

        if (!director->isAnimating()) {
            // Stopped (in the background): sleep until something happens; time does not run.
            SDL_WaitEventTimeout(nullptr, 100);
            restartClock_ = true;
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        if (restartClock_) {
            restartClock_ = false;
            last = now - static_cast<Uint64>(director->getAnimationInterval() *
                                             static_cast<double>(SDL_GetPerformanceFrequency()));
        }
        double elapsed = seconds(now - last);
        double interval = director->getAnimationInterval();
        if (elapsed < interval) {
            // One frame per animation interval at most.
            SDL_Delay(static_cast<Uint32>(std::max(0.0, (interval - elapsed) * 1000.0 - 0.5)));
            continue;
        }
        last = now;
        sendTilt(director->getTotalTime());
        director->mainLoop(static_cast<float>(std::min(elapsed, kMaxFrameSeconds)));
        renderer.present();
    }
    closeSensor();
    renderer_ = nullptr;
}

}  // namespace engine
