#pragma once
// The automation commands that speak about the game rather than the engine (scenes by name, the
// host's clock and callbacks, the record, typing). Each works once its feature is in the game; until
// then it fails with a message that says what it needs.

#include "engine/automation/CommandContext.h"
#include "engine/automation/ScriptRunner.h"

void addGameCommands(engine::automation::ScriptRunner& runner, engine::automation::CommandContext& context);
