/*
 * Translates SDL events into the engine's touches, key clicks, tilt readings and background
 * changes. The frame loop passes each polled event to handleEvent, which offers it to text input
 * first and then switches on its type. Some events act at once through the director's dispatchers;
 * others just set flags, such as resized_ and restartClock_, that the loop picks up later. The
 * arrow key state is kept here and turned into a reading once per frame by sendTilt.
 */
#include "engine/app/Application.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/NotificationCenter.h"
#include "engine/input/IMEDispatcher.h"

#include <SDL.h>

#include <utility>

namespace engine {

namespace {
Application* current = nullptr;
}  // namespace

Application* Application::getInstance() { return current; }

Application::Application() { current = this; }

Application::~Application() {
    closeSensor();
    // A later instance may have taken over the pointer, and destroying an older one must not clear
    // it.
    if (current == this) current = nullptr;
}

void Application::enterBackground() {
    // One trip to the background can be reported twice, by the app event and by the window being
    // minimised, and the hook must run once.
    if (background_) return;
    background_ = true;
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (background_) {
        background_ = false;
        // Makes the loop start timing afresh, so the time spent in the background is not counted
        // as one long frame.
        restartClock_ = true;
        applicationWillEnterForeground();
    }
    // Posted outside the condition, so observers hear it even when the app was not in the
    // background.
    NotificationCenter::getInstance()->post("event_come_to_foreground");
}

void Application::openSensor() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // Takes the first accelerometer that opens; if none does, sensor_ stays null and the arrow
    // keys remain in charge.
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
    // The exchange clears the member as it closes, so the destructor can call this again after the
    // loop has done so.
    if (sensor_) SDL_SensorClose(std::exchange(sensor_, nullptr));
}

void Application::sendTilt(double timestamp) {
    // A real accelerometer reports through events; the keys stand in only without one.
    Accelerometer* accelerometer = Director::getInstance()->getAccelerometer();
    if (!sensor_ && accelerometer->hasDelegates()) accelerometer->dispatch(tiltFromArrowKeys(arrows_, timestamp));
}

namespace {
// A function-local static is built on first use, so a hook can be set before any application
// object exists.
std::function<void(const std::string&)>& dropFileHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}
}  // namespace

void Application::setDropFileHook(std::function<void(const std::string& path)> hook) {
    dropFileHook() = std::move(hook);
}

void Application::handleEvent(const SDL_Event& event) {
    // Typing goes to the text field attached to the keyboard, if any, before anything else.
    if (IMEDispatcher::getInstance()->handleEvent(event)) return;
    Director* director = Director::getInstance();
    TouchDispatcher* touches = director->getTouchDispatcher();
    Size window = director->getWinSize();
    auto world = [&](int x, int y) {
        return windowToWorld(Vec2(static_cast<float>(x), static_cast<float>(y)), window);
    };

    switch (event.type) {
    case SDL_QUIT:
        // Closing the window is the back key (the room saves and quits on it). Where the back key
        // does not quit (a mini-game pauses), closing again ends the app.
        if (quitRequested_ || !director->getKeypadDispatcher()->dispatchBackClicked()) director->end();
        quitRequested_ = true;
        break;
    case SDL_DROPFILE:
        if (event.drop.file) {
            // SDL hands over ownership of the string, so it is copied and freed before the hook
            // runs.
            std::string path = event.drop.file;
            SDL_free(event.drop.file);
            if (dropFileHook()) dropFileHook()(path);
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND: enterBackground(); break;
    case SDL_APP_DIDENTERFOREGROUND: enterForeground(); break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
            // A window can also be restored from the maximised state; without this test that would
            // post the foreground notification.
            if (background_) enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized_ = true;  // the loop re-reads the window size
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released outside the window, so the touch is cancelled here. With
            // mouseDown_ cleared, a late button-up is ignored instead of ending a touch that no
            // longer exists.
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
            // Key repeats are skipped so that holding the key counts as one click. The arrows need
            // no such test, since a repeat stores the same value again.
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
        // Events carry the instance ID, which differs from the device index used to open the
        // sensor.
        if (sensor_ && event.sensor.which == SDL_SensorGetInstanceID(sensor_))
            director->getAccelerometer()->dispatch(accelerationFromSensor(event.sensor.data, director->getTotalTime()));
        break;
    default: break;
    }
}

}  // namespace engine
