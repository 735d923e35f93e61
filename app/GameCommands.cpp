#include "GameCommands.h"

#include "GameApplication.h"

#include "engine/automation/TextInputCommands.h"

using engine::automation::CommandContext;
using engine::automation::ScriptRunner;

void addGameCommands(ScriptRunner& runner, CommandContext& context) {
    context.sceneName = [] { return runningSceneName(); };
    runner.addUnavailable("scene", "the pet room and the mini-games");
    runner.addUnavailable("clock", "the desktop host");
    runner.addUnavailable("host", "the desktop host");
    runner.addUnavailable("record", "the game record");
    runner.addUnavailable("expect record", "the game record");
    engine::automation::addTextInputCommands(runner);
}
