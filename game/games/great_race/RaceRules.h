#pragma once
// The rules of the road race as plain functions of their inputs: the speed from the tilt, the step
// the road and the traffic move each frame, the distance and the base speed it gives, the size of
// a wave of cars, the steering of the player's car and the hit test. Speeds are km/h as shown; the
// road moves speed / 10 points a frame.

#include "engine/base/Geometry.h"

namespace raceRules {

/// Cars and motorbikes carry tags above this one.
inline constexpr int kTrafficTags = 999;
inline constexpr int kTagCar = 1040;
inline constexpr int kTagBike = 1060;
/// The car that was hit.
inline constexpr int kTagHitCar = -1000;

/// The speed when the device is tilted by diff (m/s^2) away from its tilt at the start: up to three
/// times faster per g forward, down to 30 % slower per 3.3 g backward, never below standing still.
float speedForTilt(float baseSpeed, float diff);

/// How far a node with the tag moves down this frame (negative: up the screen). Traffic (tags above
/// 999) is slower than the road by (tag - 1000) / 10 and drives away backwards after a crash; the
/// hit car (-1000) stands still.
float scrollStep(float speed, int tag, bool crashed);

/// The distance after one more second at the speed.
int distanceAfterSecond(int distance, float speed);
/// The speed at the starting tilt for the distance driven: 1 km/h more every 800 Km.
float baseSpeedFor(int distance);

/// How many cars a wave puts on the road for a draw of 0..100.
int carsInWave(int draw);

/// The player's car's lateral speed and lean.
struct Steering {
    float sideSpeed = 0;
    float rotation = 0;
};
/// One frame of steering: 0 none, 1 left, 2 right.
Steering steerStep(Steering now, int steer, float speed);
/// The player's car's x after one frame, kept on the road.
float steeredX(float x, float sideSpeed);

/// The player's car's hit box around its position.
engine::Rect playerBox(engine::Vec2 position);
/// Whether a car with the bounding box is hit by the player's car: only cars near the bottom of the
/// screen (y in 0..280) count, their box narrowed by 3 on each side.
bool hitsCar(const engine::Rect& player, engine::Vec2 carPosition, const engine::Rect& carBox);

}  // namespace raceRules
