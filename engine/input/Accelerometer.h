#pragma once
// Delivers accelerometer readings to the accelerometer delegate registered last (the topmost layer
// with the accelerometer enabled). Readings are in g with the device upright: x to the right, y up,
// z out of the screen; lying flat and still reads (0, 0, -1).
// On a desktop the arrow keys tilt the device while held: left/right give x = -0.5 / +0.5 g,
// up/down give y = +0.5 / -0.5 g (the window loop sends a reading each frame). Where SDL finds a
// real accelerometer its readings are used instead.

#include "engine/input/Acceleration.h"
#include "engine/input/DelegateStack.h"

namespace engine {

class Accelerometer {
public:
    /// The tilt of one arrow key, in g.
    static constexpr double kKeyTilt = 0.5;

    void addDelegate(AccelerometerDelegate* delegate) { delegates_.add(delegate); }
    void removeDelegate(AccelerometerDelegate* delegate) { delegates_.remove(delegate); }
    bool hasDelegate(const AccelerometerDelegate* delegate) const { return delegates_.contains(delegate); }
    void removeAllDelegates() { delegates_.clear(); }
    bool hasDelegates() const { return delegates_.size() > 0; }

    /// False when no delegate is registered.
    bool dispatch(const Acceleration& reading) {
        last_ = reading;
        return delegates_.deliver([&](AccelerometerDelegate* d) { d->didAccelerate(reading); });
    }
    const Acceleration& lastReading() const { return last_; }

private:
    DelegateStack<AccelerometerDelegate> delegates_;
    Acceleration last_{0, 0, -1, 0};
};

}  // namespace engine
