/*
 * Acts as the running scene while one scene hands over to another. After init has recorded both,
 * onEnter starts the incoming scene, update turns elapsed time into a progress up to 1 for apply,
 * and finish asks the director to put the incoming scene in its place. The outgoing scene is ended
 * in onExit, and visit draws through drawScenes, which subclasses can replace.
 */
#include "engine/transitions/TransitionScene.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"

#include <algorithm>

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return createObject<TransitionScene>(duration, scene);
}

bool TransitionScene::init(float duration, Scene* scene) {
    if (!Scene::init()) return false;
    Director* director = Director::getInstance();
    if (!scene) {
        log("TransitionScene: no incoming scene");
        return false;
    }
    // The same scene on both sides would be entered a second time and then exited as the outgoing
    // one.
    if (scene == director->getRunningScene()) {
        log("TransitionScene: the incoming scene is already running");
        return false;
    }
    inScene_ = scene;
    outScene_ = director->getRunningScene();
    if (!outScene_) outScene_ = Scene::create();  // started by runWithScene: nothing to leave
    duration_ = std::max(0.0f, duration);
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // Touch dispatch stays off until onExit turns it on again.
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    if (started_) return;  // the scenes are handed over once
    started_ = true;
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    start();
    // Sets the subclass's drawing state for progress 0, so a draw before the first update already
    // has it.
    apply(0);
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    // A zero duration completes at the first update without a division, and a long last frame is
    // held at 1.
    progress_ = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    apply(progress_);
    if (progress_ >= 1) finish();
}

void TransitionScene::finish() {
    // Set before the scene is replaced, because onExit reads it to tell a completed transition
    // from an interrupted one.
    finished_ = true;
    unscheduleUpdate();
    Director::getInstance()->replaceScene(inScene_.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
    // The scenes are exited only if onEnter handed them over, and only once for that handover.
    if (!started_) return;
    started_ = false;
    outScene_->onExit();
    outScene_->cleanup();
    if (finished_) {
        inScene_->onEnterTransitionDidFinish();
    } else {
        // Replaced before the end (or the director was reset): the incoming scene leaves too.
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
        inScene_->cleanup();
    }
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    drawScenes(renderer, toWorld);
    Node::visit(renderer, parentToWorld);  // children of the transition itself (an overlay) on top
}

void TransitionScene::drawScenes(Renderer& renderer, const AffineTransform& toWorld) {
    // The scene drawn second covers the first, so inSceneOnTop_ decides the order alone and the
    // show flags decide visibility.
    Scene* first = inSceneOnTop_ ? outScene_.get() : inScene_.get();
    Scene* second = inSceneOnTop_ ? inScene_.get() : outScene_.get();
    auto shown = [this](Scene* s) { return s == inScene_.get() ? showIn_ : showOut_; };
    if (shown(first)) drawScene(first, renderer, toWorld);
    if (shown(second)) drawScene(second, renderer, toWorld);
}

void TransitionScene::drawScene(Scene* scene, Renderer& renderer, const AffineTransform& toWorld,
                                const AffineTransform& extra) {
    // The right-hand transform acts first, as in visit, so extra works in the transition's own
    // coordinates.
    if (scene) scene->visit(renderer, toWorld * extra);
}

}  // namespace engine
