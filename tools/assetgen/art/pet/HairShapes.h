#pragma once
// Where the hair pictures (and the hair masks cut to the hats) sit on the head.

#include "art/pet/PetKit.h"

namespace art::pet {

inline constexpr int kHairSize = 260;
inline constexpr Point kHairCentre{0, 128};

}  // namespace art::pet
