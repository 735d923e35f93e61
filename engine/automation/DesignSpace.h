#pragma once
// The automation scripts speak in the running scene's design space; the engine speaks in window
// points. The game installs the mapping of its stage; until then the two are the same.

#include "engine/base/Geometry.h"

#include <functional>

namespace engine::automation {

struct DesignSpace {
    std::function<Vec2(Vec2 design)> toWindow = [](Vec2 p) { return p; };
    std::function<Vec2(Vec2 window)> toDesign = [](Vec2 p) { return p; };
};

/// The mapping in use (one per process, set by the game).
DesignSpace& designSpace();

}  // namespace engine::automation
