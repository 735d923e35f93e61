#pragma once
// The monkey's input: a seeded stream of random events, each a few steps played against the game.
// A step is an automation script line ("tap 12 700", "key back", "clock minute 29000000") or a move
// of the app to the background and back, so a failing stream reads like a script.

#include "engine/base/Geometry.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace monkey {

struct Step {
    enum class Kind { Script, Background, Foreground };
    Kind kind = Kind::Script;
    std::string line;  // the script line of a Script step
};

struct Event {
    std::string name;  // what the event does, for reports ("drag, back mid-drag")
    std::vector<Step> steps;
};

/// The design space the stream aims at, and the margin just outside it that touches may reach.
constexpr float kScreenWidth = 480;
constexpr float kScreenHeight = 800;
constexpr float kOutsideMargin = 40;

/// The clock's minute count starts here and wanders at most this far from it.
constexpr long long kStartMinute = 29'000'000;
constexpr long long kMaxClockDrift = 3'000'000;
constexpr long long kMaxClockJump = 1'000'000;

class EventStream {
public:
    explicit EventStream(std::uint64_t seed) : random_(seed) {}

    /// The next event. buttons: the centres of the buttons shown now, in design units; some events
    /// press one of them.
    Event next(const std::vector<engine::Vec2>& buttons);

    long long clockMinute() const { return minute_; }

private:
    Event tap();
    Event pressButton(const std::vector<engine::Vec2>& buttons);
    Event drag();
    Event unbalancedTouch();
    Event backKey();
    Event tilt();
    Event wait();
    Event clockJump();
    Event backgroundAndBack();
    Event changeScene();

    engine::Vec2 anyPoint();
    int uniform(int low, int high);
    bool chance(double p);
    Step clockStep();

    std::mt19937_64 random_;
    long long minute_ = kStartMinute;
};

}  // namespace monkey
