#pragma once
// Plays an automation script against the running game and turns the outcome into an exit status.

#include "engine/automation/CommandContext.h"
#include "engine/automation/ScriptRunner.h"

#include <string>

namespace engine {
class Renderer;
}

class ScriptSession {
public:
    /// presentEachFrame: the script plays in a visible window, at the pace of real frames.
    ScriptSession(engine::Renderer* renderer, bool presentEachFrame);

    engine::automation::ScriptRunner& runner() { return runner_; }
    engine::automation::CommandContext& context() { return context_; }

    /// Runs the file; on failure prints the one-line reason to stderr. Returns the exit status.
    int run(const std::string& scriptPath);

private:
    engine::automation::CommandContext context_;
    engine::automation::ScriptRunner runner_;
};
