/*
 * Computes speed, movement, steering and hits for the race without keeping state. The caller holds
 * speed, distance and steering between frames and passes them back in.
 */
#include "game/games/great_race/RaceRules.h"

#include <algorithm>

namespace raceRules {

namespace {

constexpr double kKmPerSpeedSecond = 1.8;
constexpr int kKmPerBaseSpeed = 800;
constexpr float kStartSpeed = 80;

constexpr float kMaxLean = 6;
constexpr float kLeanStep = 0.5f;
constexpr float kRoadLeft = 67;
constexpr float kRoadRight = 413;

constexpr float kHitTop = 280;
constexpr float kCarInset = 3;

}  // namespace

float speedForTilt(float baseSpeed, float diff) {
    float speed;
    // From a base of 80, a diff of 10 gives 240, while -10 gives 56 and about -33.3 gives 0.
    if (diff >= 0) {
        speed = baseSpeed + (diff / 10) * (baseSpeed + baseSpeed);
    } else {
        speed = static_cast<float>(baseSpeed - static_cast<double>(-diff / 10) * (baseSpeed * 0.3));
    }
    // Tilting far back stops the car; it never drives backwards.
    return std::max(speed, 0.0f);
}

float scrollStep(float speed, int tag, bool crashed) {
    if (tag == kTagHitCar) return 0;
    float c = speed / 10;
    if (tag > kTrafficTags) {
        // At speed 80 a car tagged 1040 moves 8 - 4 = 4, and a bike tagged 1060 moves 2.
        c -= static_cast<float>((tag - 1000) / 10);
        if (crashed) c = -c;
    }
    return c;
}

int distanceAfterSecond(int distance, float speed) {
    // The speed loses its fraction before the multiplication: 80.9 adds 144.
    return static_cast<int>(distance + static_cast<int>(speed) * kKmPerSpeedSecond);
}

// Integer division makes the speed rise in steps: 799 still gives 80, 1600 gives 82.
float baseSpeedFor(int distance) { return static_cast<float>(distance / kKmPerBaseSpeed) + kStartSpeed; }

int carsInWave(int draw) {
    if (draw <= 2) return 0;
    if (draw <= 20) return 1;
    if (draw <= 70) return 2;
    if (draw <= 72) return 4;
    return 3;
}

Steering steerStep(Steering now, int steer, float speed) {
    // The sideways limit grows with speed. At 80 it is about 4.7, reached from rest in ten frames.
    const float m = speed / 17;
    if (steer == 2) {
        now.sideSpeed = std::min(now.sideSpeed + m / 10, m);
        now.rotation = std::min(now.rotation + kLeanStep, kMaxLean);
    } else if (steer == 1) {
        now.sideSpeed = std::max(now.sideSpeed - m / 10, -m);
        now.rotation = std::max(now.rotation - kLeanStep, -kMaxLean);
    } else if (now.rotation > 0) {
        now.rotation = std::max(now.rotation - kLeanStep, 0.0f);
    } else if (now.rotation < 0) {
        now.rotation = std::min(now.rotation + kLeanStep, 0.0f);
    }
    // With no steering the lean returns to 0 but sideSpeed stays as it was, so the caller must
    // clear it.
    return now;
}

float steeredX(float x, float sideSpeed) { return std::clamp(x + sideSpeed, kRoadLeft, kRoadRight); }

engine::Rect playerBox(engine::Vec2 position) { return {position.x - 21, position.y - 39, 38, 78}; }

bool hitsCar(const engine::Rect& player, engine::Vec2 carPosition, const engine::Rect& carBox) {
    if (carPosition.y < 0 || carPosition.y > kHitTop) return false;
    const engine::Rect narrowed{carBox.origin.x + kCarInset, carBox.origin.y, carBox.size.width - 2 * kCarInset,
                                carBox.size.height};
    return player.intersectsRect(narrowed);
}

}  // namespace raceRules
