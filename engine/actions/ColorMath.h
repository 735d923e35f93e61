#pragma once
// The byte a colour or opacity channel takes for a value computed in float: truncated like the
// classic engine, and held within 0..255 (ease overshoot and tint deltas can leave that range).

#include <algorithm>
#include <cstdint>

namespace engine {

inline std::uint8_t colorByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

}  // namespace engine
