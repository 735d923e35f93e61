// The pillow-stack game: the bedroom, the pillow, the two floor shadows and the pillow and baby
// buttons (normal and pressed). The countdown panel, clock and pause button come from the other
// games.
//   game_asset/12_bggame.jpg 12_pillow.png 12_pillowShadow.png 12_babyShadow.png
//   game_asset/12_pillowButtnormal.png 12_pillowButtpress.png
//   game_asset/12_babyButtnormal.png 12_babyButtpress.png

#include "art/games/GameKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::games;

// Shared by the stacked pillow and the small one on the button, so a change here recolours both.
const Rgb kPillow = rgb(250, 210, 230);

// The floor line is at y 125 (design), where the stacks and their shadows stand.
void bedroom(cairo_t* cr, int w, int h) {
    // Cairo's y grows downwards while the design counts up from the bottom, so design 125 becomes
    // 800 - 125 = 675 here.
    const double floorY = h - 125;
    cairo_rectangle(cr, 0, 0, w, floorY);
    fillFlat(cr, rgb(200, 226, 255));
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, i * 40 + 10, 0, 18, floorY);
        fillFlat(cr, rgb(214, 234, 255));
    }
    Scatter scatter(12);
    for (int i = 0; i < 14; ++i) {
        // The radius is kept in a local because both the outer and the inner radius of the star
        // come from it.
        double r = scatter.range(7, 12);
        star(cr, scatter.range(20, w - 20), scatter.range(150, floorY - 260), r, r * 0.5, 5);
        fillFlat(cr, palette::yellow, 0.6);
    }
    // A moon window and a shelf.
    circle(cr, 360, 200, 70);
    fillOutlined(cr, rgb(60, 70, 140), 5);
    circle(cr, 380, 185, 30);
    fillFlat(cr, rgb(255, 240, 170));
    // A disc in the window's own colour, shifted 15 right and 10 up, covers part of the moon and
    // leaves a crescent. Its colour has to match the window fill above, or the cover shows.
    circle(cr, 395, 175, 26);
    fillFlat(cr, rgb(60, 70, 140));
    roundedRect(cr, 40, 240, 150, 14, 5);
    fillOutlined(cr, palette::brown, 3);
    roundedRect(cr, 60, 200, 30, 40, 6);
    fillOutlined(cr, palette::mint, 3);
    circle(cr, 140, 218, 20);
    fillOutlined(cr, palette::orange, 3);
    cairo_rectangle(cr, 0, floorY - 16, w, 16);
    fillOutlined(cr, palette::white, 3);
    cairo_rectangle(cr, 0, floorY, w, h - floorY);
    fillFlat(cr, rgb(220, 170, 120));
    // All six board lines, at y 695 to 795, go into one path and are stroked once, after the floor
    // they lie on.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 0, floorY + 20 + i * 20);
        cairo_line_to(cr, w, floorY + 20 + i * 20);
    }
    cairo_set_source_rgba(cr, 0.55, 0.38, 0.25, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, 240, floorY + 40, 220, 26);
    fillFlat(cr, rgb(250, 170, 190), 0.5);
}

// Pillows stack 71 units apart; each one overlaps the one below a little.
void pillow(cairo_t* cr, int w, int h) {
    // Four curves run clockwise, each starting where the last one ended. The top edge starts and
    // ends at y 10 with both control points at 2, so its middle reaches only (10 + 3*2 + 3*2 + 10)
    // / 8 = 4, which leaves room for the outline.
    cairo_move_to(cr, 12, 10);
    cairo_curve_to(cr, w * 0.35, 2, w * 0.65, 2, w - 12, 10);
    cairo_curve_to(cr, w - 2, h * 0.35, w - 2, h * 0.65, w - 12, h - 8);
    cairo_curve_to(cr, w * 0.65, h - 1, w * 0.35, h - 1, 12, h - 8);
    cairo_curve_to(cr, 2, h * 0.65, 2, h * 0.35, 12, 10);
    cairo_close_path(cr);
    fillOutlined(cr, kPillow, 3.5);
    for (double x : {w * 0.3, w * 0.5, w * 0.7}) {
        heart(cr, x, h / 2.0, 14);
        fillFlat(cr, palette::white, 0.7);
    }
    cairo_move_to(cr, 30, 14);
    cairo_curve_to(cr, w * 0.4, 9, w * 0.6, 9, w - 40, 13);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Works on a unit circle stretched to the picture, so the same gradient serves 212 x 30 and 130 x
// 26. The alpha reaches 0 exactly at radius 1, so no hard rim shows at the edge.
void shadow(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / 2.0, h / 2.0);
    cairo_pattern_t* soft = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(soft, 0, 0.2, 0.12, 0.15, 0.45);
    cairo_pattern_add_color_stop_rgba(soft, 0.7, 0.2, 0.12, 0.15, 0.3);
    cairo_pattern_add_color_stop_rgba(soft, 1, 0.2, 0.12, 0.15, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Cairo fixes a pattern to the transform in force when it is set as source, so this must come
    // after the scale, or the gradient would not stretch with the circle.
    cairo_set_source(cr, soft);
    cairo_fill(cr);
    cairo_pattern_destroy(soft);
    cairo_restore(cr);
}

void pillowIcon(cairo_t* cr, double cx, double cy) {
    roundedRect(cr, cx - 22, cy - 13, 44, 26, 11);
    fillOutlined(cr, kPillow, 2.5);
    heart(cr, cx, cy, 10);
    fillFlat(cr, palette::white, 0.8);
}

void babyIcon(cairo_t* cr, double cx, double cy) {
    circle(cr, cx, cy, 19);
    fillOutlined(cr, palette::skin, 2.5);
    cuteFace(cr, cx, cy + 1, 24);
    cairo_move_to(cr, cx - 3, cy - 19);
    cairo_curve_to(cr, cx - 4, cy - 28, cx + 6, cy - 28, cx + 4, cy - 21);
    strokeOutline(cr, 2.5);
}

// The two buttons sit at x 120 and 360 on the bottom edge.
void gameButton(cairo_t* cr, int w, int h, Rgb colour, bool pressed, bool baby, const char* word) {
    // Pressing moves the top down 4 and takes 4 off the height: at h 80 the body runs from 3 to 77
    // normally and from 7 to 77 pressed. The bottom edge stays put while icon and word move with
    // dy.
    const double dy = pressed ? 4 : 0;
    buttonBody(cr, 3, 3 + dy, w - 6, h - 6 - dy, pressed ? shade(colour, -0.15) : colour, 24);
    if (baby)
        babyIcon(cr, 44, h / 2.0 + dy);
    else
        pillowIcon(cr, 44, h / 2.0 + dy);
    // The dark copy goes first, 1 right of and 2 below the white one, so it shows as the word's
    // shadow.
    text(cr, word, w / 2.0 + 26, h / 2.0 + dy, 26, shade(colour, -0.5));
    text(cr, word, w / 2.0 + 25, h / 2.0 + dy - 2, 26, palette::white);
}
}  // namespace

ASSETGEN_MODULE(game_asset_pillows) {
    //   path                          w    h
    add("12_bggame.jpg", 480, 800, bedroom);
    add("12_pillow.png", 200, 76, pillow);
    add("12_pillowShadow.png", 212, 30, shadow);
    add("12_babyShadow.png", 130, 26, shadow);
    // Each normal and pressed pair has the same size, so that swapping the pictures does not shift
    // the button.
    add("12_pillowButtnormal.png", 210, 80,
        [](cairo_t* cr, int w, int h) { gameButton(cr, w, h, palette::pink, false, false, "PILLOW"); });
    add("12_pillowButtpress.png", 210, 80,
        [](cairo_t* cr, int w, int h) { gameButton(cr, w, h, palette::pink, true, false, "PILLOW"); });
    add("12_babyButtnormal.png", 210, 80,
        [](cairo_t* cr, int w, int h) { gameButton(cr, w, h, palette::sky, false, true, "BABY"); });
    add("12_babyButtpress.png", 210, 80,
        [](cairo_t* cr, int w, int h) { gameButton(cr, w, h, palette::sky, true, true, "BABY"); });
}
