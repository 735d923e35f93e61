#pragma once
// Outlines shared by the shirts and the tops, in drawing coordinates of head space (the body's
// centre line is at x = 1; both pictures are 163 x 125 centred at (1, 22) below the head anchor).

#include "art/pet/PetKit.h"

namespace art::pet {

inline constexpr int kClothWidth = 163, kClothHeight = 125;
inline constexpr Point kClothCentre{1, -22};

/// The point mirrored across the body's centre line.
inline Point mirrorX(Point p) { return {2 - p.x, p.y}; }

/// A short sleeve over the shoulder (side -1 left, +1 right); `size` scales it outwards.
void sleevePath(cairo_t* cr, int side, double size);
/// The body of a garment from the neck to a hem at `hem` that flares out by `flare`.
void garmentPath(cairo_t* cr, double hem, double flare);
/// A row of small shapes along the hem: scallops or ruffles.
void ruffleHem(cairo_t* cr, double hem, double flare, double radius);

}  // namespace art::pet
