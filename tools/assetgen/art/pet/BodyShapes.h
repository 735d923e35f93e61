#pragma once
// The pet's body outlines shared by the bare body and everything worn over it, in drawing
// coordinates of head space (y down; the body's centre line is at x = 1).

#include "art/pet/PetKit.h"

namespace art::pet {

/// The torso, grown outwards by `grow` pixels (clothes sit a little wider than the skin).
void torsoPath(cairo_t* cr, double grow);
/// The bottom (nappy or shorts) from the waist to the leg openings.
void bottomPath(cairo_t* cr);

// The left arm hangs from the shoulder pivot to the hand.
inline constexpr Point kShoulder{-40, 0};
inline constexpr Point kElbow{-58, 20};
inline constexpr Point kWrist{-62, 27};
inline constexpr Point kHandCentre{-68, 36};

// The left foot rocks about its pivot; its sole rests at y 108.
inline constexpr Point kFootPivot{-35, 95};
inline constexpr double kSoleY = 108;

}  // namespace art::pet
