#pragma once
// How desktop input stands in for a phone's: window coordinates become world points, the arrow
// keys tilt the device, and SDL's accelerometer readings become readings in g.

#include "engine/base/Geometry.h"
#include "engine/input/Acceleration.h"

namespace engine {

/// A point in window points (origin top left, y down) as a world point (origin bottom left, y up).
Vec2 windowToWorld(Vec2 windowPoint, Size windowSize);

struct ArrowKeys {
    bool left = false, right = false, up = false, down = false;
};

/// The reading of a device tilted by the arrow keys held (see engine/input/Accelerometer.h);
/// opposite keys cancel out, none held reads flat (0, 0, -1).
Acceleration tiltFromArrowKeys(ArrowKeys keys, double timestamp);

/// SDL reports m/s^2 with the reaction to gravity positive (upright: +9.81 on y); the engine's
/// readings are in g with gravity itself (upright: -1 on y).
Acceleration accelerationFromSensor(const float metresPerSecondSquared[3], double timestamp);

}  // namespace engine
