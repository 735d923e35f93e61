/*
 * Builds the sleeve, garment and hem outlines as paths for the caller to paint, all laid out
 * around the centre line x = 1.
 */
#include "art/pet/ClothShapes.h"

namespace art::pet {

void sleevePath(cairo_t* cr, int side, double size) {
    // Only the two outer points depend on size, so the shoulder side stays attached: at size 1
    // they move out by 6 and the lower one also drops by 2.
    std::vector<Point> p = {{-28, -34}, {-46, -26}, {-58 - size * 6, -4}, {-56 - size * 6, 10 + size * 2},
                            {-42, 12},  {-34, -4}};
    if (side > 0)
        for (auto& q : p) q = mirrorX(q);
    smoothClosed(cr, p);
}

// The flare acts fully at the hem and at 40% at y 28: a flare of 10 gives half-widths of 66 and
// 62. Keep hem - 4 below the points at y 28 (a larger y), or the outline folds back on itself.
void garmentPath(cairo_t* cr, double hem, double flare) {
    const double w = 56 + flare;
    smoothClosed(cr, {{1 - 32, -37},
                      {1 + 32, -37},
                      {1 + 47, -4},
                      {1 + 58 + flare * 0.4, 28},
                      {1 + w, hem - 4},
                      {1 + w * 0.5, hem + 1},
                      {1, hem + 2},
                      {1 - w * 0.5, hem + 1},
                      {1 - w, hem - 4},
                      {1 - 58 - flare * 0.4, 28},
                      {1 - 47, -4}});
}

void ruffleHem(cairo_t* cr, double hem, double flare, double radius) {
    const double w = 54 + flare;
    // The radius also sets the step, so it must be positive for the loop to end. Steps of 1.6
    // radii make neighbours overlap, and the 0.1 keeps the last circle despite rounding: flare 6
    // and radius 5 give 16 circles from -60 to 60.
    for (double x = -w; x <= w + 0.1; x += radius * 1.6) circle(cr, 1 + x, hem - 2, radius);
}

}  // namespace art::pet
