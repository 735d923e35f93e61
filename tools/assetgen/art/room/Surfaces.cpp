// The room's surfaces, shared by all five rooms, and the plain full-screen sheets.
// The wall sits at (240, 518.5) and fills the room above the floor (design y 237 .. 800); the floor
// sits at (240, 119.5) and fills y 0 .. 239. Wall and floor are tinted by the room's colours, so
// they are white and light greys only; the patterns lie over them untinted, in their own colours.
//   bg/bg_white.png  bg/bg_ads.png  bg/bg_wall.png  bg/bg_floor.png
//   wall/wall_pattern1.png .. wall/wall_pattern8.png
//   floor/floor_pattern1.png .. floor/floor_pattern6.png

#include "art/room/RoomKit.h"
#include "art/room/SurfaceGeometry.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::room;

// These greys are the wall's only modelling: paper fades from 255 to 243, raised panels are 234
// and drawn edges 204, so the steps between them must stay visible once the room colour is laid
// on.
constexpr Rgb kWallTop = rgb(255, 255, 255);
constexpr Rgb kWallBottom = rgb(243, 243, 243);
constexpr Rgb kPanel = rgb(234, 234, 234);
constexpr Rgb kLine = rgb(204, 204, 204);

// Paints from back to front, each layer covering part of the one before: gradient, cornice, lower
// wall, panels, rail, skirting. With h = 563 and the rail at 466, the lower wall is 97 pixels
// high.
void wall(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, kWallTop, kWallBottom);
    // A cornice under the ceiling.
    cairo_rectangle(cr, 0, 0, w, 16);
    fillFlat(cr, kPanel);
    cairo_rectangle(cr, 0, 16, w, 3);
    fillFlat(cr, kLine);
    // Wainscot: panelled lower wall under a chair rail, then the skirting board.
    const double rail = wallgeo::kRailTop;
    cairo_rectangle(cr, 0, rail, w, h - rail);
    fillFlat(cr, kPanel);
    // Six panels of 66 at a pitch of 78 leave 12 pixels everywhere: the first starts at x 12 and
    // the last ends at 12 + 390 + 66 = 468 of 480. They run from y 488 to 529, again 12 above the
    // skirting at 541. A new width or count needs a new pitch.
    for (int i = 0; i < 6; ++i) {
        roundedRect(cr, 12 + i * 78, rail + 22, 66, h - rail - 56, 8);
        fillFlat(cr, rgb(244, 244, 244));
        roundedRect(cr, 12 + i * 78, rail + 22, 66, h - rail - 56, 8);
        strokeColour(cr, kLine, 2);
    }
    // Starts 10 pixels outside the picture and ends 10 beyond it, so the rounded ends are cut off
    // and the rail runs on from edge to edge.
    roundedRect(cr, -10, rail - 2, w + 20, 14, 6);
    fillFlat(cr, palette::white);
    cairo_rectangle(cr, 0, rail + 12, w, 3);
    fillFlat(cr, kLine);
    cairo_rectangle(cr, 0, h - 22, w, 22);
    fillFlat(cr, palette::white);
    cairo_rectangle(cr, 0, h - 22, w, 3);
    fillFlat(cr, kLine);
}

// --- floor ----------------------------------------------------------------------------------

void floorBase(cairo_t* cr, int w, int h) {
    // The dark end is at the back wall. The shadow strip painted last ends in the same 222, so it
    // joins this gradient with hardly a step at y 10.
    verticalGradient(cr, 0, 0, w, h, rgb(222, 222, 222), rgb(252, 252, 252));
    // Planks running towards the back wall, with staggered ends.
    for (double x = -2.4; x <= 2.41; x += 0.3) {
        floorgeo::Point back = floorgeo::project(x, floorgeo::kBack), front = floorgeo::project(x, 1);
        cairo_move_to(cr, back.x, back.y);
        cairo_line_to(cr, front.x, front.y);
        strokeColour(cr, kLine, 1.6);
    }
    Scatter scatter(7);
    for (double x = -2.4; x < 2.4; x += 0.3) {
        double z = scatter.range(1.1, floorgeo::kBack - 0.1);
        for (int k = 0; k < 2; ++k, z = 1 + std::fmod(z + 0.7, floorgeo::kBack - 1)) {
            floorgeo::Point a = floorgeo::project(x, z), b = floorgeo::project(x + 0.3, z);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            strokeColour(cr, kLine, 1.4);
        }
    }
    // Shadow where the floor meets the wall.
    verticalGradient(cr, 0, 0, w, 10, rgb(198, 198, 198), rgb(222, 222, 222));
    (void)h;
}

// Only lays the path; the caller must fill it straight afterwards. Projecting the four corners is
// enough, because straight lines on the floor stay straight in the picture.
void fillQuad(cairo_t* cr, double x0, double z0, double x1, double z1) {
    floorgeo::Point a = floorgeo::project(x0, z0), b = floorgeo::project(x1, z0);
    floorgeo::Point c = floorgeo::project(x1, z1), d = floorgeo::project(x0, z1);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_close_path(cr);
}

// Motifs laid on the floor plane: centred on (x, z), shrinking with the distance, squashed.
template <typename Motif>
void onFloor(cairo_t* cr, double x, double z, double size, Motif motif) {
    // The motif draws around (0, 0) at a size of about 1 and is scaled here: size 40 at depth 2
    // gives 20 across and 10 down. Save and restore keep that scale from piling up on the next
    // motif.
    floorgeo::Point p = floorgeo::project(x, z);
    double s = size / z;
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, s, s * 0.5);
    motif(cr);
    cairo_restore(cr);
}

// Multiplying the depth keeps every tile in the same proportion: a tile is 75 / z pixels wide and
// about 34 / z high, so 75 by 34 at the front edge. Equal depth steps would flatten the far rows.
void floorChecks(cairo_t* cr, int, int) {
    // Rows deepen with the distance so that the tiles look square on the floor.
    const double step = 0.25, grow = 1 + 0.387 * step;
    int row = 0;
    // The last row starts at about 2.52 and ends near 2.76, behind the wall line, so the picture's
    // top edge trims it and no gap is left there.
    for (double z = 1; z < floorgeo::kBack; z *= grow, ++row) {
        int col = 0;
        for (double x = -2.5; x < 2.5; x += step, ++col) {
            if ((row + col) % 2) continue;
            fillQuad(cr, x, z, x + step, z * grow);
            fillFlat(cr, palette::white, 0.42);
        }
    }
}

// Odd rows move by 0.2, half the 0.4 spacing, so each dot sits between two of the row in front.
void floorDots(cairo_t* cr, int, int) {
    int row = 0;
    for (double z = 1.05; z < floorgeo::kBack + 0.2; z += 0.22, ++row)
        for (double x = -2.4 + (row % 2) * 0.2; x < 2.5; x += 0.4)
            onFloor(cr, x, z, 40, [](cairo_t* c) {
                circle(c, 0, 0, 1);
                fillFlat(c, palette::white, 0.5);
            });
}

void floorDiamonds(cairo_t* cr, int, int) {
    // Half a diamond's width. Neighbours in a row are 2 * dx apart and so touch at their side
    // points, while odd rows shift by dx to fill the gaps.
    const double dx = 0.25;
    int row = 0;
    // Both the row step and dz grow with z, which keeps the diamonds' shape at any distance. The
    // limit lies past the wall line to admit the row at about 2.82, whose near points at 2.54
    // still show.
    for (double z = 0.9; z < floorgeo::kBack + 0.4; z *= 1.1, ++row)
        for (double x = -2.5 + (row % 2) * dx, dz = 0.2 * z; x < 2.5; x += 2 * dx) {
            floorgeo::Point a = floorgeo::project(x, z - dz / 2), b = floorgeo::project(x + dx, z);
            floorgeo::Point c = floorgeo::project(x, z + dz / 2), d = floorgeo::project(x - dx, z);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            cairo_line_to(cr, c.x, c.y);
            cairo_line_to(cr, d.x, d.y);
            cairo_close_path(cr);
            fillFlat(cr, (row % 2) ? rgb(255, 220, 120) : palette::white, 0.45);
        }
}

void floorStars(cairo_t* cr, int, int) {
    Scatter scatter(41);
    int row = 0;
    // The last row is centred at 2.61, just behind the wall line, so its stars are cut by the top
    // edge instead of leaving a bare strip.
    for (double z = 1.05; z < floorgeo::kBack + 0.2; z += 0.26, ++row)
        for (double x = -2.4 + (row % 2) * 0.25; x < 2.5; x += 0.5) {
            // Sideways only and small against the 0.5 spacing, so the stars look loose but cannot
            // run into each other's places.
            double jitter = scatter.range(-0.06, 0.06);
            onFloor(cr, x + jitter, z, 36, [](cairo_t* c) {
                star(c, 0, 0, 1, 0.45, 5);
                fillFlat(c, rgb(255, 226, 96), 0.55);
            });
        }
}

void floorHearts(cairo_t* cr, int, int) {
    int row = 0;
    for (double z = 1.05; z < floorgeo::kBack + 0.2; z += 0.26, ++row)
        for (double x = -2.4 + (row % 2) * 0.25; x < 2.5; x += 0.5)
            onFloor(cr, x, z, 50, [](cairo_t* c) {
                heart(c, 0, 0, 1);
                fillFlat(c, rgb(255, 150, 186), 0.75);
            });
}

void floorStripes(cairo_t* cr, int, int) {
    // A striped carpet: wide and thin bands running to the back wall.
    int i = 0;
    // Each 0.4 repeat holds a band of 0.2 and a thin line of 0.04. One quad from front to back is
    // enough: the band narrows from 60 pixels to about 23. Only the wide bands alternate in
    // colour.
    for (double x = -2.4; x < 2.4; x += 0.4, ++i) {
        fillQuad(cr, x, 1, x + 0.2, floorgeo::kBack);
        fillFlat(cr, (i % 2) ? rgb(170, 226, 255) : palette::white, 0.42);
        fillQuad(cr, x + 0.27, 1, x + 0.31, floorgeo::kBack);
        fillFlat(cr, palette::white, 0.5);
    }
}

// --- wall patterns: wallpaper above the chair rail ----------------------------------------------

void clipToPaper(cairo_t* cr, int w) {
    // The paper begins at 19, below the cornice (16) and its line (3), and ends at the rail. The
    // clip stays in force after the return, so patterns call this first and may then draw past the
    // edges freely.
    cairo_rectangle(cr, 0, 19, w, wallgeo::kRailTop - 19);
    cairo_clip(cr);
}

void wallStripes(cairo_t* cr, int w, int) {
    clipToPaper(cr, w);
    // Eight repeats of 60 fill the 480 exactly. The thin stripe at 43 .. 47 stands in the middle
    // of the 30 pixel gap, 13 from either side.
    for (int x = 0; x < w; x += 60) {
        cairo_rectangle(cr, x, 0, 30, wallgeo::kRailTop);
        fillFlat(cr, palette::white, 0.4);
        cairo_rectangle(cr, x + 43, 0, 4, wallgeo::kRailTop);
        fillFlat(cr, palette::white, 0.55);
    }
}

void wallDots(cairo_t* cr, int w, int) {
    clipToPaper(cr, w);
    int row = 0;
    // Running past the rail lets in the row at y 470, whose dots still show their tops above the
    // clip at 466.
    for (double y = 30; y < wallgeo::kRailTop + 20; y += 40, ++row)
        for (double x = (row % 2) * 24; x < w + 24; x += 48) {
            circle(cr, x, y, 9);
            fillFlat(cr, palette::white, 0.5);
        }
}

void wallHearts(cairo_t* cr, int w, int) {
    clipToPaper(cr, w);
    int row = 0;
    for (double y = 40; y < wallgeo::kRailTop + 30; y += 56, ++row)
        for (double x = (row % 2) * 32 + 16; x < w + 32; x += 64) {
            heart(cr, x, y, 22);
            fillFlat(cr, (row % 2) ? rgb(255, 140, 180) : palette::white, 0.5);
        }
}

void wallStars(cairo_t* cr, int w, int) {
    clipToPaper(cr, w);
    int row = 0;
    for (double y = 40; y < wallgeo::kRailTop + 30; y += 58, ++row)
        for (double x = (row % 2) * 35 + 18; x < w + 35; x += 70) {
            star(cr, x, y, 14, 6, 5);
            fillFlat(cr, rgb(255, 230, 110), 0.65);
            // Halfway to the next row, right above one of its stars: the star at (18, 40) puts a
            // dot at (53, 69), and the next row has a star at (53, 98).
            circle(cr, x + 35, y + 29, 3.5);
            fillFlat(cr, palette::white, 0.6);
        }
}

void wallFlowers(cairo_t* cr, int w, int) {
    clipToPaper(cr, w);
    int row = 0;
    for (double y = 44; y < wallgeo::kRailTop + 30; y += 64, ++row)
        for (double x = (row % 2) * 40 + 20; x < w + 40; x += 80) {
            for (int p = 0; p < 5; ++p) {
                // Picture y runs down, so the quarter turn back points the first petal straight
                // up.
                double a = p * 2 * M_PI / 5 - M_PI / 2;
                circle(cr, x + 10 * std::cos(a), y + 10 * std::sin(a), 8);
            }
            // The five petals are filled as one path; filled singly, their overlaps would come out
            // whiter.
            fillFlat(cr, palette::white, 0.55);
            circle(cr, x, y, 5.5);
            fillFlat(cr, rgb(255, 210, 80), 0.8);
        }
}

// The weave comes from overlapping: a single band covers 0.28, and where two cross the cover is 1
// - 0.72 * 0.72, about 0.48.
void wallGingham(cairo_t* cr, int w, int) {
    clipToPaper(cr, w);
    for (int x = 0; x < w; x += 44) {
        cairo_rectangle(cr, x, 0, 22, wallgeo::kRailTop);
        fillFlat(cr, palette::white, 0.28);
    }
    for (int y = 19; y < wallgeo::kRailTop; y += 44) {
        cairo_rectangle(cr, 0, y, w, 22);
        fillFlat(cr, palette::white, 0.28);
    }
}

void wallChevrons(cairo_t* cr, int w, int) {
    clipToPaper(cr, w);
    for (double y = 30; y < wallgeo::kRailTop + 30; y += 46) {
        cairo_move_to(cr, -20, y);
        // Corners every 20 pixels alternate between y and y - 14. The line starts at -20 and ends
        // at 500, so neither end shows.
        for (int k = 0; k * 20 < w + 40; ++k) cairo_line_to(cr, k * 20, k % 2 ? y - 14 : y);
        strokeColour(cr, palette::white, 9, 0.5);
    }
}

void wallClouds(cairo_t* cr, int w, int) {
    clipToPaper(cr, w);
    int row = 0;
    for (double y = 40; y < wallgeo::kRailTop + 30; y += 76, ++row)
        for (double x = (row % 2) * 60 - 20; x < w + 60; x += 120) {
            // The body and the two puffs overlap in one path; the winding rule merges them, where
            // even-odd would cut holes.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            roundedRect(cr, x, y + 6, 56, 18, 9);
            circle(cr, x + 18, y + 8, 11);
            circle(cr, x + 35, y + 4, 14);
            fillFlat(cr, palette::white, 0.7);
            circle(cr, x + 76, y + 40, 4);
            fillFlat(cr, rgb(150, 210, 255), 0.6);
        }
}

}  // namespace

ASSETGEN_MODULE(room_surfaces) {
    using art::room::add;
    //  path                            width            height           drawing
    add("bg/bg_white.png", 480, 800, [](cairo_t* cr, int w, int h) {
        cairo_rectangle(cr, 0, 0, w, h);
        art::fillFlat(cr, art::palette::white);
    });
    add("bg/bg_ads.png", 480, 60, [](cairo_t* cr, int w, int h) {
        cairo_rectangle(cr, 0, 0, w, h);
        art::fillFlat(cr, art::palette::white);
    });
    add("bg/bg_wall.png", wallgeo::kWidth, wallgeo::kHeight, wall);
    // The size must come from floorgeo, since project() places everything on the floor by the same
    // width and height.
    add("bg/bg_floor.png", floorgeo::kWidth, floorgeo::kHeight, floorBase);

    using Pattern = void (*)(cairo_t*, int, int);
    // The order fixes the file names: entry 0 becomes wall_pattern1.png. Add new patterns at the
    // end, or existing numbers change their picture.
    const Pattern wallPatterns[] = {wallStripes, wallDots,    wallHearts,   wallStars,
                                    wallFlowers, wallGingham, wallChevrons, wallClouds};
    for (int i = 0; i < 8; ++i)
        add("wall/wall_pattern" + std::to_string(i + 1) + ".png", wallgeo::kWidth, wallgeo::kHeight, wallPatterns[i]);
    const Pattern floorPatterns[] = {floorChecks, floorDots, floorDiamonds, floorStars, floorHearts, floorStripes};
    // The count is written by hand and must match the list above, as in the wall loop.
    for (int i = 0; i < 6; ++i)
        add("floor/floor_pattern" + std::to_string(i + 1) + ".png", floorgeo::kWidth, floorgeo::kHeight,
            floorPatterns[i]);
}
