/*
 * Builds random events as lists of script lines and app state changes, without touching the game.
 * next() rolls once to choose a kind of event, and that kind's method draws its details from the
 * same generator. The stream therefore depends on the seed, the order of the draws and the buttons
 * passed in; an added or moved draw changes what follows for a given seed. The clock's minute is
 * also carried from event to event.
 */
#include "MonkeyEvents.h"

#include <cmath>
#include <cstdio>

namespace monkey {

namespace {

// The pattern must take exactly two floating-point values; longer text is cut to fit the buffer.
std::string format(const char* pattern, double a, double b) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

Step script(std::string line) { return {Step::Kind::Script, std::move(line)}; }

Step touch(const char* phase, engine::Vec2 point) {
    return script(std::string("touch ") + phase + format(" %.1f %.1f", point.x, point.y));
}

Step frames(int count) { return script("frames " + std::to_string(count)); }

}  // namespace

// Both bounds are included, and low must not exceed high.
int EventStream::uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

bool EventStream::chance(double p) { return std::bernoulli_distribution(p)(random_); }

engine::Vec2 EventStream::anyPoint() {
    // From -40 to 520 across, and likewise -40 to 840 down, so some touches miss the screen.
    std::uniform_real_distribution<float> x(-kOutsideMargin, kScreenWidth + kOutsideMargin);
    std::uniform_real_distribution<float> y(-kOutsideMargin, kScreenHeight + kOutsideMargin);
    // Braces evaluate left to right, which fixes x as the first draw.
    return {x(random_), y(random_)};
}

Event EventStream::next(const std::vector<engine::Vec2>& buttons) {
    // Weights out of 100; pressing the buttons shown is what walks the game through its scenes.
    const int roll = uniform(0, 99);
    // The limits are cumulative, so a kind's weight is the gap to the line before: drag has 65 -
    // 51 = 14. Without buttons this share goes to tap, since pressButton needs a list that is not
    // empty.
    if (roll < 39) return buttons.empty() ? tap() : pressButton(buttons);
    if (roll < 51) return tap();
    if (roll < 65) return drag();
    if (roll < 72) return unbalancedTouch();
    if (roll < 75) return backKey();
    if (roll < 79) return tilt();
    if (roll < 91) return wait();
    if (roll < 95) return clockJump();
    if (roll < 97) return backgroundAndBack();
    return changeScene();
}

Event EventStream::tap() {
    const engine::Vec2 point = anyPoint();
    return {"tap", {script(format("tap %.1f %.1f", point.x, point.y)), frames(uniform(0, 3))}};
}

Event EventStream::pressButton(const std::vector<engine::Vec2>& buttons) {
    const engine::Vec2 centre = buttons[static_cast<std::size_t>(uniform(0, static_cast<int>(buttons.size()) - 1))];
    Event event{"button", {script(format("tap %.1f %.1f", centre.x, centre.y))}};
    // The back key while the scene the button started is still fading in.
    if (chance(0.1)) {
        event.name = "button, back mid-transition";
        // Zero frames is possible, which sends the back key straight after the tap.
        event.steps.push_back(frames(uniform(0, 20)));
        event.steps.push_back(script("key back"));
    }
    event.steps.push_back(frames(uniform(1, 30)));
    return event;
}

Event EventStream::drag() {
    const engine::Vec2 from = anyPoint();
    const engine::Vec2 to = anyPoint();
    const int moves = uniform(1, 40);
    // 0 means no back key, as the moves count from 1.
    const int backAt = chance(0.05) ? uniform(1, moves) : 0;
    const bool lift = !chance(0.05);
    Event event{backAt ? "drag, back mid-drag" : "drag", {touch("down", from)}};
    for (int i = 1; i <= moves; ++i) {
        event.steps.push_back(frames(1));
        // Reaches exactly 1 on the last move, so the drag ends on its target: with 4 moves, t is
        // 0.25, 0.5, 0.75 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        event.steps.push_back(touch("move", from + (to - from) * t));
        if (i == backAt) event.steps.push_back(script("key back"));
    }
    if (lift) {
        event.steps.push_back(frames(1));
        event.steps.push_back(touch("up", to));
    } else {
        // No up is sent, so the events that follow play with this touch still down.
        event.name += ", finger left down";
    }
    return event;
}

// Sends one phase without its partners, such as an up with no down before it.
Event EventStream::unbalancedTouch() {
    const char* phases[] = {"down", "up", "move"};
    const char* phase = phases[uniform(0, 2)];
    return {std::string("lone touch ") + phase, {touch(phase, anyPoint()), frames(uniform(0, 2))}};
}

Event EventStream::backKey() { return {"back", {script("key back"), frames(uniform(0, 10))}}; }

Event EventStream::tilt() {
    std::uniform_real_distribution<float> g(-3, 3);
    // Separate declarators run in order, so x, y and z are drawn in a fixed sequence; as arguments
    // of the call below their order would be unspecified.
    const float x = g(random_), y = g(random_), z = g(random_);
    char line[96];
    std::snprintf(line, sizeof line, "tilt %.2f %.2f %.2f", x, y, z);
    return {"tilt", {script(line), frames(uniform(0, 5))}};
}

Event EventStream::wait() {
    if (chance(0.05)) return {"long wait", {frames(uniform(120, 600))}};
    return {"wait", {frames(uniform(1, 60))}};
}

Step EventStream::clockStep() {
    // Magnitudes spread over every order up to the largest jump: minutes, hours, days, years.
    const double magnitude =
        std::pow(10.0, std::uniform_real_distribution<double>(0, std::log10(double(kMaxClockJump)))(random_));
    // The exponent is uniform from 0 to 6, so about half the jumps are under 1000 minutes. The
    // sign then sends the clock forward or back.
    const long long jump = static_cast<long long>(magnitude) * (chance(0.5) ? 1 : -1);
    minute_ += jump;
    // Past the limit, the jump is mirrored: at 2,900,000 above the start, +500,000 would reach
    // 3,400,000, and taking off twice the jump leaves 2,400,000. This stays in range because the
    // largest jump is smaller than the allowed drift.
    if (minute_ > kStartMinute + kMaxClockDrift || minute_ < kStartMinute - kMaxClockDrift) minute_ -= 2 * jump;
    // Sends the absolute minute, not the difference, so minute_ must match what was last sent.
    return script("clock minute " + std::to_string(minute_));
}

Event EventStream::clockJump() { return {"clock jump", {clockStep(), frames(uniform(1, 90))}}; }

Event EventStream::backgroundAndBack() {
    Event event{"background and back", {{Step::Kind::Background, {}}}};
    if (chance(0.5)) event.steps.push_back(frames(uniform(1, 30)));
    // Moves the clock while the app is in the background, as if the player had been away.
    if (chance(0.5)) event.steps.push_back(clockStep());
    // Added on every path, so an event never leaves the app in the background.
    event.steps.push_back({Step::Kind::Foreground, {}});
    event.steps.push_back(frames(uniform(1, 90)));
    return event;
}

Event EventStream::changeScene() {
    if (chance(0.2)) return {"scene room", {script("scene room"), frames(uniform(1, 30))}};
    // Four in five scene changes pick a game from 1 to 12; the rest go to the room.
    return {"scene game", {script("scene game " + std::to_string(uniform(1, 12))), frames(uniform(1, 30))}};
}

}  // namespace monkey
