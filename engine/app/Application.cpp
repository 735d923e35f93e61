#include "engine/app/Application.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/NotificationCenter.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
Application* current = nullptr;

/// The longest frame fed to the director: a stall (a window being dragged, a debugger stop)
/// should not jump the game clock ahead.
constexpr double kMaxFrameSeconds = 0.25;

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }
}  // namespace

Application* Application::getInstance() { return current; }

Application::Application() { current = this; }

Application::~Application() {
    closeSensor();
    if (current == this) current = nullptr;
}

void Application::enterBackground() {
    if (background_) return;
    background_ = true;
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (background_) {
        background_ = false;
        restartClock_ = true;
        applicationWillEnterForeground();
    }
    NotificationCenter::getInstance()->post("event_come_to_foreground");
}

void Application::openSensor() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        sensor_ = SDL_SensorOpen(i);
        if (sensor_) {
            log("Application: accelerometer \"%s\"", SDL_SensorGetName(sensor_));
            return;
        }
    }
}

void Application::closeSensor() {
    if (sensor_) SDL_SensorClose(std::exchange(sensor_, nullptr));
}

void Application::sendTilt(double timestamp) {
    // A real accelerometer reports through events; the keys stand in only without one.
    Accelerometer* accelerometer = Director::getInstance()->getAccelerometer();
    if (!sensor_ && accelerometer->hasDelegates()) accelerometer->dispatch(tiltFromArrowKeys(arrows_, timestamp));
}

void Application::handleEvent(const SDL_Event& event) {
    Director* director = Director::getInstance();
    TouchDispatcher* touches = director->getTouchDispatcher();
    Size window = director->getWinSize();
    auto world = [&](int x, int y) { return windowToWorld(Vec2(static_cast<float>(x), static_cast<float>(y)), window); };

    switch (event.type) {
    case SDL_QUIT:
        // Closing the window is the back key (the room saves and quits on it). Where the back key
        // does not quit (a mini-game pauses), closing again ends the app.
        if (quitRequested_ || !director->getKeypadDispatcher()->dispatchBackClicked()) director->end();
        quitRequested_ = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        enterBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
            if (background_) enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (renderer_) renderer_->refreshSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (mouseDown_) {
                mouseDown_ = false;
                touches->cancelAllTouches();
            }
            break;
        default: break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
            mouseDown_ = true;
            touches->touchBegan(0, world(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown_) touches->touchMoved(0, world(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            touches->touchEnded(0, world(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (down && !event.key.repeat) director->getKeypadDispatcher()->dispatchBackClicked();
            break;
        case SDLK_MENU:
            if (down && !event.key.repeat) director->getKeypadDispatcher()->dispatchMenuClicked();
            break;
        case SDLK_LEFT: arrows_.left = down; break;
        case SDLK_RIGHT: arrows_.right = down; break;
        case SDLK_UP: arrows_.up = down; break;
        case SDLK_DOWN: arrows_.down = down; break;
        default: break;
        }
        break;
    }
    case SDL_SENSORUPDATE:
        if (sensor_ && event.sensor.which == SDL_SensorGetInstanceID(sensor_))
            director->getAccelerometer()->dispatch(accelerationFromSensor(event.sensor.data, director->getTotalTime()));
        break;
    default: break;
    }
}

int Application::run(const WindowOptions& options) {
    Renderer renderer;
    if (!renderer.openWindow(options.title, options.widthPoints, options.heightPoints)) {
        log("Application: no window could be opened");
        return 1;
    }
    Director* director = Director::getInstance();
    director->setRenderer(&renderer);
    int status = 0;
    if (applicationDidFinishLaunching()) {
        runLoop(renderer);
    } else {
        log("Application: the launch failed");
        status = 1;
    }
    director->reset();
    director->setRenderer(nullptr);
    renderer.close();
    return status;
}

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

        if (!director->isAnimating()) {
            // Stopped (in the background): sleep until something happens; time does not run.
            SDL_WaitEventTimeout(nullptr, 100);
            restartClock_ = true;
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        if (restartClock_) {
            restartClock_ = false;
            last = now - static_cast<Uint64>(director->getAnimationInterval() * static_cast<double>(SDL_GetPerformanceFrequency()));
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
