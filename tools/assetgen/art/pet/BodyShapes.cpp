/*
 * Builds the closed torso and bottom outlines, both symmetric about x = 1. They only add to the
 * path, so a caller that fills and then clips has to build the outline twice.
 */
#include "art/pet/BodyShapes.h"

namespace art::pet {

// Growth is mostly sideways: with g = 2 the widest point moves from x 57 to 59 at the same y,
// while the lower corners drop by only 1 and the bottom middle by 2.
void torsoPath(cairo_t* cr, double g) {
    smoothClosed(cr, {{1 - 30 - g, -34 - g},
                      {1 + 30 + g, -34 - g},
                      {1 + 44 + g, -4},
                      {1 + 56 + g, 28},
                      {1 + 48 + g, 50 + g * 0.5},
                      {1, 55 + g},
                      {1 - 48 - g, 50 + g * 0.5},
                      {1 - 56 - g, 28},
                      {1 - 44 - g, -4}});
}

void bottomPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 1 - 52, 44);
    cairo_line_to(cr, 1 + 52, 44);
    cairo_curve_to(cr, 1 + 62, 56, 1 + 62, 76, 1 + 52, 90);
    cairo_curve_to(cr, 1 + 40, 93, 1 + 22, 94, 1 + 12, 93);
    // The arch between the two leg openings, rising from y 93 to about 88.5 on the centre line.
    cairo_curve_to(cr, 1 + 6, 87, 1 - 6, 87, 1 - 12, 93);
    cairo_curve_to(cr, 1 - 22, 94, 1 - 40, 93, 1 - 52, 90);
    cairo_curve_to(cr, 1 - 62, 76, 1 - 62, 56, 1 - 52, 44);
    cairo_close_path(cr);
}

}  // namespace art::pet
