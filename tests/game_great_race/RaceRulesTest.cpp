// The race's rules as tables: speed from the tilt (with its floor), the per-frame scroll, waves,
// distance and base speed, steering, and which cars can be hit.

#include "game/games/great_race/RaceRules.h"

#include <gtest/gtest.h>

using namespace raceRules;

TEST(RaceRulesTest, SpeedFollowsTheTiltAwayFromTheStartingTilt) {
    struct Case {
        float base, diff, speed;
        const char* what;
    };
    // Forward, each unit of diff adds 16, so 9.81 gives 80 + 156.96. Backward, it takes 3 % of the
    // base: 80 x (1 - 0.2943) is 56.456, and from 90 it is 63.513. The backward line reaches zero
    // at about -33.33, and beyond that the speed is held at 0.
    const Case cases[] = {
        {80, 0, 80, "the starting tilt"},
        {80, 4.905f, 158.48f, "half a g forward"},
        {80, 9.81f, 236.96f, "one g forward"},
        {80, -9.81f, 56.456f, "one g back"},
        {80, -19.62f, 32.912f, "two g back: about 41 %"},
        {90, -9.81f, 63.513f, "a higher base speed"},
        {80, -33.33f, 0.008f, "just short of standing still"},
        {80, -40, 0, "far back: standing, not reversing"},
        {80, -1000, 0, "very far back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(speedForTilt(c.base, c.diff), c.speed, 0.01f);
        // The tolerance above would let a speed just below zero through; this check does not.
        EXPECT_GE(speedForTilt(c.base, c.diff), 0);
    }
}

TEST(RaceRulesTest, TheRoadAndTheTrafficMoveAtTheirOwnSteps) {
    struct Case {
        float speed;
        int tag;
        bool crashed;
        float step;
    };
    // The road moves by speed / 10. A car's step is 4 less and a motorbike's 6 less, since they
    // drive along with the player: at 80 that leaves 4 and 2. A positive step moves a node down
    // the screen, a negative one up. A crash turns the sign for the traffic but not for the road.
    const Case cases[] = {
        //  speed  tag    crashed  step
        {80, 10, false, 8},                           // road piece
        {80, -1, false, 8},                           // lane line, litter
        {80, 1040, false, 4},                         // car
        {80, 1060, false, 2},                         // motorbike
        {80, 1040, true, -4},                         // cars drive away after a crash
        {80, 1060, true, -2},  {80, 10, true, 8},     // the road keeps moving
        {80, -1000, false, 0},                        // the hit car
        {80, -1000, true, 0},  {0, 1040, false, -4},  // standing still, the traffic pulls away
        {0, 10, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_FLOAT_EQ(scrollStep(c.speed, c.tag, c.crashed), c.step);
    }
}

TEST(RaceRulesTest, AWaveHasZeroToFourCars) {
    // The draws sit on both sides of each boundary. The count does not simply rise with the draw:
    // 71 and 72 give four cars, and everything tested from 73 up gives three.
    const std::pair<int, int> cases[] = {
        {0, 0}, {2, 0}, {3, 1}, {20, 1}, {21, 2}, {70, 2}, {71, 4}, {72, 4}, {73, 3}, {100, 3},
    };
    for (auto [draw, cars] : cases) {
        EXPECT_EQ(carsInWave(draw), cars) << draw;
    }
}

TEST(RaceRulesTest, DistanceGrowsWithTheSpeedAndRaisesTheBaseSpeed) {
    EXPECT_EQ(distanceAfterSecond(0, 80), 144);
    // 80 x 1.8 is 144. With the fraction kept, 80.9 x 1.8 would add 145 and end at 245.
    EXPECT_EQ(distanceAfterSecond(100, 80.9f), 244);  // the speed counts in whole km/h
    EXPECT_EQ(distanceAfterSecond(10, 0), 10);
    // 1.8 is cut to 1.
    EXPECT_EQ(distanceAfterSecond(0, 1), 1);
    // Each full 800 of distance adds 1 to the starting 80. 50000 / 800 is 62.5, which counts as
    // 62.
    const std::pair<int, float> bases[] = {{0, 80}, {799, 80}, {800, 81}, {1599, 81}, {1600, 82}, {50000, 142}};
    for (auto [distance, base] : bases) {
        EXPECT_FLOAT_EQ(baseSpeedFor(distance), base) << distance;
    }
}

TEST(RaceRulesTest, SteeringBuildsUpSidewaysSpeedAndLean) {
    struct Case {
        Steering now;
        int steer;
        float speed;
        Steering next;
    };
    // Steer 2 adds 1 to the sideways speed and half a degree to the lean, steer 1 takes the same
    // away, and 0 leaves the speed alone. From 9.5 the next step would be 10.5, but 170 / 17 caps
    // it at 10. Easing stops at 0 without crossing it, so -0.25 becomes 0 and not 0.25. At speed 0
    // the cap is 0, while the lean still grows.
    const Case cases[] = {
        //  now (side, lean)  steer  speed  next
        {{0, 0}, 2, 170, {1, 0.5f}},    {{9.5f, 6}, 2, 170, {10, 6}},  // at most speed / 17 and 6 degrees
        {{10, 6}, 2, 170, {10, 6}},     {{0, 0}, 1, 170, {-1, -0.5f}},
        {{-10, -6}, 1, 170, {-10, -6}}, {{3, 4}, 0, 170, {3, 3.5f}},  // the lean eases back toward 0
        {{0, -0.25f}, 0, 170, {0, 0}},  {{0, 0}, 2, 0, {0, 0.5f}},    // standing still: no sideways speed
    };
    for (const Case& c : cases) {
        const Steering got = steerStep(c.now, c.steer, c.speed);
        EXPECT_FLOAT_EQ(got.sideSpeed, c.next.sideSpeed);
        EXPECT_FLOAT_EQ(got.rotation, c.next.rotation);
    }
    EXPECT_FLOAT_EQ(steeredX(200, 5), 205);
    // The car's x is held between 67 and 413: 415 is pulled back to 413, and 65 below is pushed up
    // to 67.
    EXPECT_FLOAT_EQ(steeredX(410, 5), 413);
    EXPECT_FLOAT_EQ(steeredX(70, -5), 67);
}

TEST(RaceRulesTest, OnlyCarsNearTheBottomCanBeHit) {
    // The box reaches 21 to the left of the position but 17 to the right, and 39 up and down.
    EXPECT_EQ(playerBox({195, 130}), engine::Rect(174, 91, 38, 78));
    struct Case {
        float playerY;
        engine::Vec2 car;
        bool hit;
        const char* what;
    };
    // The player's box ends at x 212. A car at 232 has a full box starting at 210, which would
    // still overlap, so the miss there shows that the box is narrowed before the test. At 231 the
    // edges meet, and touching counts. Ahead, the player's box ends at y 169: a car at 209 starts
    // right there, one at 210 starts past it.
    const Case cases[] = {
        //  player y  car          hit
        {130, {184, 130}, true, "lane 3, level with the player"},
        {250, {184, 280}, true, "the top of the tested band"},
        {250, {184, 281}, false, "above the band, though the boxes overlap"},
        {20, {184, 0}, true, "the bottom of the band"},
        {20, {184, -1}, false, "below the band, though the boxes overlap"},
        {130, {240, 130}, false, "lane 4 next to the player"},
        {130, {128, 130}, false, "lane 2 next to the player"},
        {130, {231, 130}, true, "a car whose narrowed box just touches"},
        {130, {232, 130}, false, "a car one unit further"},
        {130, {184, 209}, true, "a car just touching the front"},
        {130, {184, 210}, false, "a car one unit ahead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Rect box{c.car.x - 22, c.car.y - 40, 44, 80};  // a 44 x 80 car
        EXPECT_EQ(hitsCar(playerBox({195, c.playerY}), c.car, box), c.hit);
    }
}
