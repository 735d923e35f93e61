/*
 * Switches a layer's input registrations on and off as it enters and leaves the running scene. The
 * setters only record a flag while the layer is not running, and onEnter() acts on it later; on a
 * running layer they register or unregister at once. onExit() undoes the registrations but keeps
 * the flags, so a layer that enters again gets its input back.
 */
#include "engine/nodes/Layer.h"

#include "engine/director/Director.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

Layer* Layer::create() { return createObject<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
    if (touchTargeted_)
        touches->addTargetedDelegate(this, touchPriority_, touchSwallows_);
    else
        touches->addStandardDelegate(this, touchPriority_);
}

void Layer::unregisterTouches() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

void Layer::setTouchEnabled(bool enabled) {
    // An unchanged flag must stop here, or a repeated call would register the layer twice. A flag
    // set before Layer::onEnter() waits for it; one set afterwards takes effect below.
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterTouches();
}

void Layer::setTouchMode(bool targeted, int priority, bool swallows) {
    bool changed = targeted != touchTargeted_ || priority != touchPriority_ || swallows != touchSwallows_;
    touchTargeted_ = targeted;
    touchPriority_ = priority;
    touchSwallows_ = swallows;
    // The new values are stored first because registerWithTouchDispatcher() reads them, and the
    // old registration goes before the new one is made.
    if (changed && touchEnabled_ && isRunning()) {
        unregisterTouches();
        registerWithTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    KeypadDispatcher* keypad = Director::getInstance()->getKeypadDispatcher();
    if (enabled)
        keypad->addDelegate(this);
    else
        keypad->removeDelegate(this);
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (accelerometerEnabled_ == enabled) return;
    accelerometerEnabled_ = enabled;
    if (!isRunning()) return;
    Accelerometer* accelerometer = Director::getInstance()->getAccelerometer();
    if (enabled)
        accelerometer->addDelegate(this);
    else
        accelerometer->removeDelegate(this);
}

void Layer::onEnter() {
    // Touches are registered before Node::onEnter() lets the children enter, so a parent layer
    // registers ahead of its child layers.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
    if (accelerometerEnabled_) Director::getInstance()->getAccelerometer()->addDelegate(this);
    if (keypadEnabled_) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
}

void Layer::onEnterTransitionDidFinish() {
    if (accelerometerEnabled_) Director::getInstance()->getAccelerometer()->addDelegate(this);
    Node::onEnterTransitionDidFinish();
}

void Layer::onExit() {
    Director* director = Director::getInstance();
    // Input stops before Node::onExit() clears running_ and walks the children.
    if (touchEnabled_) unregisterTouches();
    if (keypadEnabled_) director->getKeypadDispatcher()->removeDelegate(this);
    if (accelerometerEnabled_) director->getAccelerometer()->removeDelegate(this);
    Node::onExit();
}

}  // namespace engine
