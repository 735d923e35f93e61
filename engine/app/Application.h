#pragma once
// The application base: a game derives from it, sets up its first scene in
// applicationDidFinishLaunching and reacts to going to the background and back. runLoop() drives the
// director from SDL's events and the wall clock until the director is ended.
// Desktop stand-ins for the phone: the mouse is one finger (id 0), Escape (and Android's back button)
// is the back key, the arrow keys tilt the device, minimising the window sends the app to the
// background and restoring it brings it back, and closing the window presses the back key (the
// game saves and quits as it does there; a second close ends the app where the back key does not).
// The executable opens the renderer, hands it to the director, calls applicationDidFinishLaunching
// and then either steps frames (headless) or calls runLoop(renderer) for the window's frame loop.

#include "engine/app/DesktopInput.h"

#include <functional>
#include <string>

union SDL_Event;
struct _SDL_Sensor;

namespace engine {

class Renderer;

class Application {
public:
    /// The application object (the one constructed last), or nullptr.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Sets up the first scene; false means the launch failed.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    /// The frame loop alone, on a renderer that is open and set on the director: SDL events, then
    /// one director frame per animation interval with the real elapsed time, then present. Returns
    /// when the director is ended.
    void runLoop(Renderer& renderer);

    /// The renderer of the window while runLoop() runs, else nullptr.
    Renderer* getRenderer() const { return renderer_; }

    /// What runLoop() does with one SDL event (public for drivers that pump SDL events themselves).
    void handleEvent(const SDL_Event& event);
    /// Called with the path of a file dropped onto the window (SDL_DROPFILE); one hook for the
    /// process, empty for none.
    static void setDropFileHook(std::function<void(const std::string& path)> hook);

    /// Calls the background hook once; further calls before enterForeground do nothing.
    void enterBackground();
    /// Calls the foreground hook (when in the background) and posts "event_come_to_foreground".
    void enterForeground();
    bool isInBackground() const { return background_; }

private:
#ifdef __EMSCRIPTEN__
    friend struct WebFrame;  // the browser's frame loop (ApplicationLoopWeb.cpp)
#endif
    void openSensor();
    void closeSensor();
    void sendTilt(double timestamp);

    Renderer* renderer_ = nullptr;
    _SDL_Sensor* sensor_ = nullptr;
    ArrowKeys arrows_;
    bool mouseDown_ = false;
    bool background_ = false;
    bool restartClock_ = false;
    bool quitRequested_ = false;
    bool resized_ = false;
};

}  // namespace engine
