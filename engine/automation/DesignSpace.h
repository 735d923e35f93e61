#pragma once
// The automation scripts speak in the running scene's design space; the engine speaks in window
// points. The scene says what its design space is (see engine/nodes/DesignSpace.h).

#include "engine/nodes/DesignSpace.h"

namespace engine::automation {

/// The running scene's design space (the window's points while no scene runs).
DesignSpace designSpace();

}  // namespace engine::automation
