/*
 * Gathers the engine's and the game's commands in one runner and plays a script file through it.
 * The context is connected to the engine first, then handed to the command sets, which share it.
 */
#include "ScriptSession.h"

#include "GameCommands.h"
#include "engine/automation/EngineDriver.h"
#include "engine/automation/SceneCommands.h"
#include "engine/automation/ServiceCommands.h"
#include "engine/director/Director.h"

#include <cstdio>

using namespace engine::automation;

ScriptSession::ScriptSession(engine::Renderer* renderer, bool presentEachFrame) {
    connectToEngine(context_, renderer, presentEachFrame);
    addSceneCommands(runner_, context_);
    addServiceCommands(runner_, context_);
    addGameCommands(runner_, context_);
    // Lets the runner notice that the game has ended while a script plays.
    runner_.setEndedCheck([] { return engine::Director::getInstance()->isEnded(); });
}

// Gives 0 when the script succeeded and 1 when it failed.
int ScriptSession::run(const std::string& scriptPath) {
    ScriptResult result = runner_.runFile(scriptPath);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        return 1;
    }
    return 0;
}
