/*
 * Checks the pure conversions from desktop input to engine values: window points to world points,
 * arrow keys to a tilt, and sensor readings to acceleration in g.
 */
#include "engine/app/DesktopInput.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DesktopInput, WindowPointsFlipIntoWorldPoints) {
    Size window{480, 860};
    EXPECT_EQ(windowToWorld({0, 0}, window), (Vec2{0, 860}));
    EXPECT_EQ(windowToWorld({100, 860}, window), (Vec2{100, 0}));
    // World y is window height minus window y: 860 - 300 = 560.
    EXPECT_EQ(windowToWorld({240, 300}, window), (Vec2{240, 560}));
}

TEST(DesktopInput, ArrowKeysTiltByHalfAG) {
    struct Case {
        ArrowKeys keys;
        double x, y;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{.left = true}, -0.5, 0},
        {{.right = true}, 0.5, 0},
        {{.up = true}, 0, 0.5},
        {{.down = true}, 0, -0.5},
        {{.left = true, .right = true, .down = true}, 0, -0.5},
    };
    for (const Case& c : cases) {
        // Opposite keys cancel out, so left, right and down together give x 0 and y -0.5. The
        // second argument comes back as the timestamp.
        Acceleration a = tiltFromArrowKeys(c.keys, 2.5);
        EXPECT_EQ(a.x, c.x);
        EXPECT_EQ(a.y, c.y);
        EXPECT_EQ(a.z, -1);
        EXPECT_EQ(a.timestamp, 2.5);
    }
}

TEST(DesktopInput, SensorReadingsBecomeGravityInG) {
    const float upright[3] = {0, 9.80665f, 0};
    // The reading is divided by 9.80665 and its sign is turned: +9.80665 on y becomes -1 g.
    Acceleration a = accelerationFromSensor(upright, 1);
    EXPECT_NEAR(a.x, 0, 1e-9);
    EXPECT_NEAR(a.y, -1, 1e-6);
    EXPECT_NEAR(a.z, 0, 1e-9);
}
