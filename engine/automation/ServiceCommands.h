#pragma once
// The automation commands over the engine's services: the settings store ("setting get",
// "setting set"), the audio call log ("sounds", "expect sound") and the diagnostic log ("log").

#include "engine/automation/CommandContext.h"
#include "engine/automation/ScriptRunner.h"

namespace engine::automation {

void addServiceCommands(ScriptRunner& runner, CommandContext& context);

/// Writes text to a file named by a script, creating its folder; fails the line when it cannot.
void writeScriptOutput(const std::string& path, const std::string& text);
/// Creates the folders a script's output file goes into, as writeScriptOutput does.
void createParentFolders(const std::string& path);

}  // namespace engine::automation
