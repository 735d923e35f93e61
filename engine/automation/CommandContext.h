#pragma once
// What the built-in automation commands drive: the running game, through a few calls that the engine
// wiring (or a test) fills in, plus where "record K" and "setting get" print.

#include "engine/base/Geometry.h"

#include <functional>
#include <iostream>
#include <string>

namespace engine {
class Node;
}

namespace engine::automation {

enum class TouchPhase { Began, Moved, Ended };

struct CommandContext {
    std::ostream* out = &std::cout;

    /// Advances the game clock by one fixed frame of 1/60 s (update and draw).
    std::function<void()> stepFrame = [] {};
    std::function<unsigned long()> frameCount = [] { return 0UL; };
    /// One finger, in window points (origin bottom left).
    std::function<void(TouchPhase, Vec2)> touch = [](TouchPhase, Vec2) {};
    std::function<void()> backKey = [] {};
    std::function<void(float x, float y, float z)> tilt = [](float, float, float) {};
    /// The running scene's root, or nullptr.
    std::function<Node*()> runningScene = [] { return static_cast<Node*>(nullptr); };
    /// The scene's name as scripts know it ("room", "game 3").
    std::function<std::string()> sceneName = [] { return std::string(); };
    /// Draws the current frame again and writes it as a PNG; false on failure.
    std::function<bool(const std::string& path)> screenshot = [](const std::string&) { return false; };
};

}  // namespace engine::automation
