#pragma once
// The units a scene's content is laid out in, as automation scripts and scene dumps speak them: the
// window's points scaled on each axis (by 1 unless the scene says otherwise), with the same origin.

#include "engine/base/Geometry.h"

namespace engine {

struct DesignSpace {
    float scaleX = 1;  // window points per design unit
    float scaleY = 1;

    Vec2 toWindow(Vec2 design) const { return {design.x * scaleX, design.y * scaleY}; }
    Vec2 toDesign(Vec2 window) const { return {window.x / scaleX, window.y / scaleY}; }
};

}  // namespace engine
