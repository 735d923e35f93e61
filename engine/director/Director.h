#pragma once
// The one director of the process: it runs the current scene, owns the clock-driven services
// (scheduler, action manager) and the input dispatchers, and performs one frame per mainLoop call.
// A frame: switch to the scene asked for by runWithScene/replaceScene, drain the release pool,
// advance the clock, run the scheduler (actions first) unless paused, then draw the running scene
// into the renderer when one is set (the caller presents). Only the window loop reads the wall clock;
// tests and the automation driver call stepFrame().

#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Node;
class Renderer;
class Scene;

class Director {
public:
    static Director* getInstance();

    // Scenes. Both switch at the start of the next frame. The outgoing scene gets
    // onExitTransitionDidStart, onExit and cleanup; the incoming one onEnter and
    // onEnterTransitionDidFinish (a transition scene manages those itself, see Scene::isTransition).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    /// The scene waiting for the next frame, or nullptr.
    Scene* getNextScene() const { return nextScene_.get(); }
    /// Performs a pending scene switch now instead of at the next frame (for drivers that need the
    /// new scene at once).
    void applyPendingScene() {
        if (nextScene_) setNextScene();
    }

    // Frame rate and animation. While animation is stopped mainLoop does nothing but drain the pool.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// While paused the scheduler and actions stand still; the scene is still drawn.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// The window size in points: the renderer's output when one is set and open, else setWinSize's.
    Size getWinSize() const;
    /// The window size in points reported while no renderer is open (headless tests).
    void setWinSize(Size size) { winSize_ = size; }
    /// The whole window is visible: the visible size is the window size, from the origin.
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }
    /// View coordinates (origin top left, y down) to world points (origin bottom left, y up).
    Vec2 convertToGL(Vec2 viewPoint) const { return {viewPoint.x, getWinSize().height - viewPoint.y}; }
    /// World points to view coordinates.
    Vec2 convertToUI(Vec2 worldPoint) const { return {worldPoint.x, getWinSize().height - worldPoint.y}; }

    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return renderer_; }
    /// The colour the frame is cleared to before the scene is drawn.
    void setClearColor(Color4B color) { clearColor_ = color; }
    Color4B getClearColor() const { return clearColor_; }

    /// Asks the application to quit; the window loop ends after the current frame.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

    /// One frame of dt seconds.
    void mainLoop(float dt);
    /// One frame of exactly 1/60 s.
    void stepFrame() { mainLoop(1.0f / 60.0f); }
    unsigned long long getTotalFrames() const { return totalFrames_; }
    double getTotalTime() const { return totalTime_; }
    /// The dt of the last frame.
    float getDeltaTime() const { return deltaTime_; }

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    TouchDispatcher* getTouchDispatcher() { return &touchDispatcher_; }
    KeypadDispatcher* getKeypadDispatcher() { return &keypadDispatcher_; }
    Accelerometer* getAccelerometer() { return &accelerometer_; }

    /// Back to the state of a fresh process for tests: scenes dropped (with their exit hooks and
    /// clean-up), scheduler, actions, input and notifications cleared, the pool drained, the clock
    /// and flags reset. The renderer and window size stay.
    void reset();

private:
    Director();
    void setNextScene();

    // The renderer is reached through these, set with it (DirectorRendering.cpp), so programs
    // that never draw do not link the renderer.
    struct RendererHooks {
        bool (*isOpen)(const Renderer&);
        Size (*pointSize)(const Renderer&);
        void (*drawFrame)(Renderer&, Node* scene, Color4B clear);
    };
    const RendererHooks* rendererHooks_ = nullptr;

    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    KeypadDispatcher keypadDispatcher_;
    Accelerometer accelerometer_;

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    Renderer* renderer_ = nullptr;
    Size winSize_;  // while no renderer is open; (0, 0) until set
    Color4B clearColor_{0, 0, 0, 255};
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
    unsigned long long totalFrames_ = 0;
    double totalTime_ = 0;
    float deltaTime_ = 0;
};

}  // namespace engine
