#pragma once
// The application base: a game derives from it, sets up its first scene in
// applicationDidFinishLaunching and reacts to going to the background and back. run() opens the
// window and drives the director from SDL's events and the wall clock until the director is ended.
// Desktop stand-ins for the phone: the mouse is one finger (id 0), Escape (and Android's back button)
// is the back key, the arrow keys tilt the device, minimising the window sends the app to the
// background and restoring it brings it back, and closing the window presses the back key (the
// game saves and quits as it does there). A headless driver skips run(): it opens the renderer
// itself, hands it to the director, calls applicationDidFinishLaunching and steps frames.

#include "engine/app/DesktopInput.h"

#include <memory>
#include <string>

union SDL_Event;
struct _SDL_Sensor;

namespace engine {

class Renderer;

struct WindowOptions {
    std::string title = "Pomelin";
    int widthPoints = 480;
    int heightPoints = 860;
};

class Application {
public:
    /// The application object (the one constructed last), or nullptr.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Sets up the first scene; false ends run() at once.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    /// Opens the window and runs until the director is ended. Returns the exit status (0, or 1 when
    /// no window could be opened or the launch failed).
    int run(const WindowOptions& options = {});

    /// The renderer of the window while run() runs, else nullptr.
    Renderer* getRenderer() const { return renderer_.get(); }

    /// What run() does with one SDL event (public for drivers that pump SDL events themselves).
    void handleEvent(const SDL_Event& event);
    /// Calls the background hook once; further calls before enterForeground do nothing.
    void enterBackground();
    /// Calls the foreground hook (when in the background) and posts "event_come_to_foreground".
    void enterForeground();
    bool isInBackground() const { return background_; }

private:
    void openSensor();
    void closeSensor();
    void sendTilt(double timestamp);

    std::unique_ptr<Renderer> renderer_;
    _SDL_Sensor* sensor_ = nullptr;
    ArrowKeys arrows_;
    bool mouseDown_ = false;
    bool background_ = false;
    bool restartClock_ = false;
};

}  // namespace engine
