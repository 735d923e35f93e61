/*
 * Converts window points, arrow keys and sensor values to the engine's axes and units, without
 * keeping any state.
 */
#include "engine/app/DesktopInput.h"

#include "engine/input/Accelerometer.h"

namespace engine {

namespace {
constexpr double kStandardGravity = 9.80665;
}

// In a window 600 high, y = 50 becomes 550.
Vec2 windowToWorld(Vec2 windowPoint, Size windowSize) { return {windowPoint.x, windowSize.height - windowPoint.y}; }

Acceleration tiltFromArrowKeys(ArrowKeys keys, double timestamp) {
    double x = (keys.right ? Accelerometer::kKeyTilt : 0) - (keys.left ? Accelerometer::kKeyTilt : 0);
    double y = (keys.up ? Accelerometer::kKeyTilt : 0) - (keys.down ? Accelerometer::kKeyTilt : 0);
    return {x, y, -1, timestamp};
}

Acceleration accelerationFromSensor(const float values[3], double timestamp) {
    // Lying flat, about 9.81 on z becomes -1, matching the resting value of tiltFromArrowKeys.
    return {-values[0] / kStandardGravity, -values[1] / kStandardGravity, -values[2] / kStandardGravity, timestamp};
}

}  // namespace engine
