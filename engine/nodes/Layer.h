#pragma once
// A full-window node that takes input: touches (standard multi-touch handlers by default, or one
// touch at a time in targeted mode), the back key and the accelerometer. A layer registers with the
// director's dispatchers while it is in the running scene and input is enabled, and unregisters when
// it leaves. Like a scene it ignores the anchor for its position and its content size is the window's.

#include "engine/input/Acceleration.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/TouchDelegate.h"
#include "engine/nodes/Node.h"

namespace engine {

class Layer : public Node, public TouchDelegate, public KeypadDelegate, public AccelerometerDelegate {
public:
    Layer() = default;
    static Layer* create();
    bool init() override;
    std::string className() const override { return "Layer"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Targeted mode: onTouchBegan/Moved/Ended/Cancelled one touch at a time, with the priority and
    /// swallowing given; otherwise (the default) onTouchesBegan/... with priority 0.
    void setTouchMode(bool targeted, int priority = 0, bool swallows = true);
    bool isTouchTargeted() const { return touchTargeted_; }
    int getTouchPriority() const { return touchPriority_; }

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

    /// Registers with the touch dispatcher in the layer's mode; override to register differently.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void unregisterTouches();

    bool touchEnabled_ = false;
    bool touchTargeted_ = false;
    int touchPriority_ = 0;
    bool touchSwallows_ = true;
    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;
};

}  // namespace engine
