// The care actions' little pictures: soap foam left on the pet, soap bubbles (tinted with the soap
// colour, so white and greys), shower drops, the two alternating sparkle sheets shown over the pet
// at (240, 355) after a bath, the dirt marks over the pet (centred at (229.5, 340.5): the head
// rises from y 312, the body stands on y 220) and the bouncing "free" tag of the photo shop tile.
//   misc/foam1.png  misc/foam2.png  misc/bubble.png  misc/water.png
//   misc/sparkle1.png  misc/sparkle2.png  misc/dirt.png  misc/freeIcon.png

#include "art/room/RoomKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::room;

constexpr Rgb kFoamRim = rgb(160, 190, 222);

// Builds a clump of seven puffs in three passes over the same array: rims, white bodies, then
// glints. The passes must stay separate, since a rim painted after a neighbour's body would cut a
// line through the foam.
void foam(cairo_t* cr, int w, int h, std::uint32_t seed) {
    Scatter scatter(seed);
    struct Puff {
        double x, y, r;
    };
    Puff puffs[7];
    for (int i = 0; i < 7; ++i) {
        double a = i * 0.9 + scatter.range(0, 0.6);
        // The first puff sits at the centre and fills the middle; the other six circle it at 0.35
        // to 0.62 of the half width and half height.
        double d = i == 0 ? 0 : scatter.range(0.35, 0.62);
        puffs[i] = {w / 2.0 + std::cos(a) * d * w / 2, h / 2.0 + std::sin(a) * d * h / 2,
                    scatter.range(0.16, 0.26) * std::fmin(w, h)};
    }
    for (const Puff& p : puffs) circle(cr, p.x, p.y, p.r + 1.5);
    fillFlat(cr, kFoamRim);
    for (const Puff& p : puffs) {
        circle(cr, p.x, p.y, p.r);
        fillFlat(cr, palette::white);
    }
    for (const Puff& p : puffs) {
        ellipse(cr, p.x - p.r * 0.35, p.y - p.r * 0.4, p.r * 0.3, p.r * 0.18);
        fillFlat(cr, rgb(225, 240, 255));
        circle(cr, p.x + p.r * 0.3, p.y + p.r * 0.3, p.r * 0.16);
        strokeColour(cr, kFoamRim, 1.2, 0.8);
    }
}

void bubble(cairo_t* cr, int w, int h) {
    // The radius stops 3 short of the edge to leave room for the 2.5 stroke: at width 44 it is 19,
    // and the stroke reaches 20.25 of the 22 available.
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 3;
    circle(cr, cx, cy, r);
    fillFlat(cr, palette::white, 0.35);
    circle(cr, cx, cy, r);
    strokeColour(cr, rgb(196, 196, 196), 2.5);
    // Cairo's angles grow clockwise on a y-down picture, so 1.05 to 1.45 pi is the upper left,
    // opposite the small dot at the lower right.
    cairo_arc(cr, cx, cy, r * 0.7, M_PI * 1.05, M_PI * 1.45);
    strokeColour(cr, palette::white, 3.5);
    circle(cr, cx + r * 0.45, cy + r * 0.45, r * 0.1);
    fillFlat(cr, palette::white);
    (void)h;
}

void water(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    cairo_move_to(cr, cx, 1.5);
    cairo_curve_to(cr, cx + 2, h * 0.3, w - 1.5, h * 0.5, w - 1.5, h * 0.68);
    // The arc begins where the right-hand curve ended and runs through the bottom to the left
    // side. At 16 x 26 its radius is 6.5 and its lowest point 17.68 + 6.5 = 24.18, inside the
    // picture.
    cairo_arc(cr, cx, h * 0.68, cx - 1.5, 0, M_PI);
    cairo_curve_to(cr, 1.5, h * 0.5, cx - 2, h * 0.3, cx, 1.5);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.9, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.6, 0.95);
    cairo_set_source(cr, g);
    // The path is preserved for the outline stroke below. The source keeps its own reference to
    // the gradient, so ours can be dropped straight after the fill.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    strokeColour(cr, rgb(40, 100, 180), 1.3);
    ellipse(cr, cx - 2.5, h * 0.66, 1.8, 3.5);
    fillFlat(cr, palette::white, 0.9);
}

void sparkles(cairo_t* cr, int w, int h, std::uint32_t seed) {
    Scatter scatter(seed);
    for (int i = 0; i < 11; ++i) {
        // Eleven even steps of about 0.57 radians with at most 0.4 of jitter keep the twinkles
        // spread round the ring. On a 300 sheet their centres lie 67.5 to 138 from the middle,
        // which leaves the pet's centre clearer.
        double a = i * 2 * M_PI / 11 + scatter.range(0, 0.4);
        double d = scatter.range(0.45, 0.92) * w / 2;
        double x = w / 2.0 + std::cos(a) * d, y = h / 2.0 + std::sin(a) * d;
        double r = scatter.range(10, 24);
        twinkle(cr, x, y, r * 1.25, palette::white, 0.8);
        twinkle(cr, x, y, r, i % 3 ? palette::yellow : rgb(160, 230, 255));
        circle(cr, x, y, r * 0.18);
        fillFlat(cr, palette::white);
    }
    for (int i = 0; i < 14; ++i) {
        circle(cr, scatter.range(20, w - 20), scatter.range(20, h - 20), scatter.range(2, 4));
        fillFlat(cr, palette::white, 0.9);
    }
}

// Muddy smudges: each a clump of circles, with specks around.
void dirt(cairo_t* cr, int w, int h) {
    // Turns screen positions, with y upwards, into picture positions, with y downwards. The
    // offsets are the picture's left and top edges: 229.5 - 100 and 340.5 + 120. Spot (176, 352)
    // lands at (46.5, 108.5). They depend on the 200 x 240 size, so resizing the picture means
    // changing them too.
    auto at = [](double x, double y) { return std::pair{x - 129.5, 460.5 - y}; };
    Scatter scatter(5);
    const std::pair<double, double> spots[] = {{176, 352}, {292, 344}, {255, 420}, {200, 400},
                                               {214, 268}, {268, 244}, {240, 300}};
    for (auto [sx, sy] : spots) {
        auto [x, y] = at(sx, sy);
        double size = scatter.range(9, 14);
        // The four circles share one fill, so their overlaps do not darken at 0.75 opacity as
        // separate fills would.
        for (int k = 0; k < 4; ++k)
            circle(cr, x + scatter.range(-size, size), y + scatter.range(-size * 0.6, size * 0.6),
                   scatter.range(size * 0.6, size));
        fillFlat(cr, rgb(126, 88, 56), 0.75);
        for (int k = 0; k < 4; ++k) {
            circle(cr, x + scatter.range(-2.4 * size, 2.4 * size), y + scatter.range(-2 * size, 2 * size),
                   scatter.range(1.5, 3.2));
            fillFlat(cr, rgb(110, 76, 48), 0.8);
        }
    }
    // Two little stink waves above the head.
    for (double x : {90.0, 130.0}) {
        cairo_move_to(cr, x, 30);
        cairo_curve_to(cr, x - 8, 22, x + 8, 14, x, 6);
        strokeColour(cr, rgb(140, 160, 80), 3, 0.8);
    }
    (void)w;
    (void)h;
}

void freeTag(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    // The origin moves to the centre first, so the tag tilts about its own middle. At 88 x 52 the
    // pill is 78 x 40 with a radius of 20, giving fully round ends, and the margins leave room for
    // the tilt and the outline.
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.12);
    roundedRect(cr, -w / 2.0 + 5, -h / 2.0 + 6, w - 10, h - 12, (h - 12) / 2.0);
    fillOutlined(cr, palette::red, 3);
    outlinedText(cr, "FREE", 0, 0, h * 0.46, w - 24, palette::yellow, 3.5);
    cairo_restore(cr);
}

}  // namespace

ASSETGEN_MODULE(room_care_effects) {
    //  path                  width  height  drawing
    add("misc/foam1.png", 80, 64, [](cairo_t* cr, int w, int h) { foam(cr, w, h, 11); });
    add("misc/foam2.png", 70, 70, [](cairo_t* cr, int w, int h) { foam(cr, w, h, 23); });
    add("misc/bubble.png", 44, 44, bubble);
    add("misc/water.png", 16, 26, water);
    add("misc/sparkle1.png", 300, 300, [](cairo_t* cr, int w, int h) { sparkles(cr, w, h, 3); });
    add("misc/sparkle2.png", 300, 300, [](cairo_t* cr, int w, int h) { sparkles(cr, w, h, 9); });
    add("misc/dirt.png", 200, 240, dirt);
    add("misc/freeIcon.png", 88, 52, freeTag);
}
