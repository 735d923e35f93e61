#pragma once
// The game's window: the 480 x 800 play area plus the strip at the top kept free for a banner.

namespace gameWindow {

inline constexpr const char* kTitle = "Pomelin";
inline constexpr int kWidthPoints = 480;
inline constexpr int kHeightPoints = 860;

}  // namespace gameWindow
