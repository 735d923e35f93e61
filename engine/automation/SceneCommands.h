#pragma once
// The automation commands that drive and inspect the running scene: frames, wait, touches, the back
// key, tilt, screenshot, dump and the expectations on labels, images and the scene.

#include "engine/automation/CommandContext.h"
#include "engine/automation/ScriptRunner.h"

namespace engine::automation {

void addSceneCommands(ScriptRunner& runner, CommandContext& context);

}  // namespace engine::automation
