#pragma once
// Where the wall and the floor pictures lie in the 480 x 800 room, and the floor's perspective.

namespace wallgeo {
inline constexpr int kWidth = 480;
inline constexpr int kHeight = 563;      // centred at y 518.5: design y 237 .. 800
inline constexpr double kRailTop = 466;  // picture y of the chair rail (design y about 334)
}  // namespace wallgeo

namespace floorgeo {
inline constexpr int kWidth = 480;
inline constexpr int kHeight = 239;   // centred at y 119.5: design y 0 .. 239
inline constexpr double kBack = 2.6;  // depth of the wall line; the front edge is depth 1

struct Point {
    double x, y;
};

/// A point of the floor plane (x across, z the depth) in picture pixels.
inline Point project(double x, double z) {
    return {kWidth / 2.0 + x * 300.0 / z, kHeight * (kBack / z - 1) / (kBack - 1)};
}
}  // namespace floorgeo
