#pragma once
// What the built-in automation commands work with: where "record K" and "setting get" print, and the
// name of the running scene as scripts know it ("room", "game 3"). The executable fills it in.

#include <functional>
#include <iostream>
#include <string>

namespace engine {
class Renderer;
}

namespace engine::automation {

struct CommandContext {
    std::ostream* out = &std::cout;
    Renderer* renderer = nullptr;
    std::function<std::string()> sceneName = [] { return std::string(); };
};

}  // namespace engine::automation
