#pragma once
// Small curves and transforms the transitions share.

#include "engine/base/Geometry.h"

#include <cmath>

namespace engine::transition_easing {

/// Fast at first, slowing to a stop: the classic ease-out of rate 2.
inline float decelerate(float t) { return std::sqrt(t < 0 ? 0 : t); }

inline AffineTransform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

/// Scales by (sx, sy) about a fixed point.
inline AffineTransform scalingAbout(Vec2 pivot, float sx, float sy) {
    return {sx, 0, 0, sy, pivot.x * (1 - sx), pivot.y * (1 - sy)};
}

}  // namespace engine::transition_easing
