#pragma once
// Connects the automation commands to the running engine: frames step the director's clock, touches
// and keys go through its dispatchers, screenshots draw the running scene again and read it back.

#include "engine/automation/CommandContext.h"

namespace engine {
class Renderer;
}

namespace engine::automation {

/// presentEachFrame: show every stepped frame (a script playing in a window).
void connectToEngine(CommandContext& context, Renderer* renderer, bool presentEachFrame);

}  // namespace engine::automation
