#include "engine/director/Director.h"

#include "engine/base/Log.h"
#include "engine/director/NotificationCenter.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/nodes/Scene.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes still alive at exit may call back into it from their destructors.
    static Director* instance = new Director();
    return instance;
}

Director::Director() { scheduler_.setActionManager(&actionManager_); }

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene");
        return;
    }
    if (runningScene_ || nextScene_) log("Director::runWithScene: a scene is already running; replacing it");
    nextScene_ = scene;
    animating_ = true;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene");
        return;
    }
    nextScene_ = scene;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) animationInterval_ = seconds;
}

Size Director::getWinSize() const {
    if (renderer_ && rendererHooks_ && rendererHooks_->isOpen(*renderer_)) return rendererHooks_->pointSize(*renderer_);
    return winSize_;
}

void Director::setNextScene() {
    RefPtr<Scene> outgoing = runningScene_;
    RefPtr<Scene> incoming = std::move(nextScene_);
    // A transition starting takes over the outgoing scene's exit; one ending has already entered
    // the incoming scene (a scene asked for while a transition runs has not, and enters here).
    if (outgoing && !incoming->isTransition()) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
    }
    runningScene_ = incoming;
    outgoing.reset();
    if (!incoming->isRunning()) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(float dt) {
    if (!animating_) {
        ReleasePool::drain();
        return;
    }
    if (nextScene_) setNextScene();
    ReleasePool::drain();
    deltaTime_ = dt < 0 ? 0 : dt;
    totalTime_ += deltaTime_;
    ++totalFrames_;
    if (!paused_) scheduler_.update(deltaTime_);
    if (renderer_ && rendererHooks_ && rendererHooks_->isOpen(*renderer_))
        rendererHooks_->drawFrame(*renderer_, runningScene_.get(), clearColor_);
}

void Director::reset() {
    nextScene_.reset();
    if (RefPtr<Scene> scene = std::move(runningScene_)) {
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
    }
    touchDispatcher_.reset();
    keypadDispatcher_.removeAllDelegates();
    accelerometer_.removeAllDelegates();
    IMEDispatcher::getInstance()->reset();
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    scheduler_.setTimeScale(1);
    NotificationCenter::getInstance()->removeAllObservers();
    // Objects freed by a drain may autorelease others; drain until the pool stays empty.
    for (int i = 0; i < 100 && ReleasePool::pending() > 0; ++i) ReleasePool::drain();
    animationInterval_ = 1.0 / 60.0;
    animating_ = true;
    paused_ = false;
    ended_ = false;
    totalFrames_ = 0;
    totalTime_ = 0;
    deltaTime_ = 0;
}

}  // namespace engine
