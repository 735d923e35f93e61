#pragma once
// The automation commands of the keyboard: "type TEXT" (the rest of the line, UTF-8, into the
// attached text field), "key backspace" (delete backward) and "key enter" (the return key, which
// closes the keyboard unless the field's owner refuses). Each fails when no field is attached.

#include "engine/automation/ScriptRunner.h"

namespace engine::automation {

void addTextInputCommands(ScriptRunner& runner);

}  // namespace engine::automation
