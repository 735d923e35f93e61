// The slide puzzle: three pictures the game cuts into 3 x 3 pieces of 150 x 150 (the bottom
// right piece is the hole), the check mark shown on a piece in its place, and the pause button
// this game shares with the cup game.
//   game_asset/5_image_1.png 5_image_2.png 5_image_3.png  game_asset/5_cek.png
//   game_asset/8_pause.png

#include "art/games/GameKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::games;

// A faint light seam along the cuts so every piece has an edge of its own.
void seams(cairo_t* cr, int w, int h) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 3);
    // Inset by half the line width, so the border's full 3 units stay inside the picture. The
    // inner cuts at 150 and 300 are centred on the line instead, leaving 1.5 units on each
    // neighbouring piece.
    cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, i * 150, 0);
        cairo_line_to(cr, i * 150, h);
        cairo_move_to(cr, 0, i * 150);
        cairo_line_to(cr, w, i * 150);
    }
    // One stroke for the whole grid: the line is translucent, and separate strokes would look
    // brighter where they cross.
    cairo_stroke(cr);
}

// Painted back to front in fixed coordinates for a 450 x 450 picture, as are the other two scenes.
// The seams come last in each, or the scenery would cover them.
void sunnyHouse(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(120, 200, 255), rgb(210, 240, 255));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, from 50 to 68 units off the sun's centre. The disc has
        // radius 40, so a ring of sky stays between them.
        double a = i * M_PI / 6;
        cairo_move_to(cr, 80 + std::cos(a) * 50, 80 + std::sin(a) * 50);
        cairo_line_to(cr, 80 + std::cos(a) * 68, 80 + std::sin(a) * 68);
    }
    cairo_set_source_rgb(cr, 1, 0.85, 0.3);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, 80, 80, 40);
    fillOutlined(cr, palette::yellow, 4);
    cuteFace(cr, 80, 82, 46);
    cloud(cr, 220, 40, 150, 80);
    cloud(cr, 330, 140, 110, 60);
    // Hills, a house and a tree.
    ellipse(cr, 90, 470, 260, 170);
    fillOutlined(cr, rgb(150, 216, 110), 4);
    // Both hills are centred below the bottom edge, so just their domes show; this one peaks at y
    // 480 - 190 = 290.
    ellipse(cr, 400, 480, 240, 190);
    fillOutlined(cr, palette::green, 4);
    roundedRect(cr, 150, 250, 150, 120, 8);
    fillOutlined(cr, palette::cream, 4);
    // The roof overhangs the 150-wide walls by 20 on each side, with its tip over their middle at
    // x 225. Its base at y 256 covers the top edge of the walls at 250.
    cairo_move_to(cr, 130, 256);
    cairo_line_to(cr, 225, 180);
    cairo_line_to(cr, 320, 256);
    cairo_close_path(cr);
    fillOutlined(cr, palette::red, 4);
    roundedRect(cr, 200, 300, 44, 70, 20);
    fillOutlined(cr, palette::brown, 3);
    roundedRect(cr, 165, 275, 28, 28, 5);
    fillOutlined(cr, palette::sky, 3);
    roundedRect(cr, 258, 275, 28, 28, 5);
    fillOutlined(cr, palette::sky, 3);
    tree(cr, 380, 330, 110, 190, rgb(96, 186, 90));
    for (int i = 0; i < 6; ++i) {
        double x = 40 + i * 70, y = 395 + (i % 2) * 25;
        // The step 1.2566 is a fifth of a full turn in radians. The petals overlap, and the yellow
        // centre goes on last to cover their inner parts.
        for (int p = 0; p < 5; ++p) {
            circle(cr, x + 9 * std::cos(p * 1.2566), y + 9 * std::sin(p * 1.2566), 6);
            fillOutlined(cr, i % 2 ? palette::pink : palette::white, 1.5);
        }
        circle(cr, x, y, 5);
        fillFlat(cr, palette::yellow);
    }
    seams(cr, w, h);
}

void seaFriends(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(110, 210, 240), rgb(40, 110, 190));
    Scatter scatter(45);
    for (int i = 0; i < 18; ++i) {
        circle(cr, scatter.range(10, w - 10), scatter.range(10, h - 60), scatter.range(4, 11));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // A big smiling whale, a starfish and a crab.
    ellipse(cr, 200, 170, 150, 95);
    fillOutlined(cr, rgb(100, 150, 230), 4);
    cairo_move_to(cr, 340, 160);
    cairo_line_to(cr, 420, 100);
    cairo_curve_to(cr, 400, 150, 400, 180, 425, 230);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(100, 150, 230), 4);
    ellipse(cr, 190, 215, 120, 45);
    fillFlat(cr, rgb(200, 225, 255));
    cuteFace(cr, 120, 160, 90);
    cairo_move_to(cr, 190, 76);
    cairo_curve_to(cr, 170, 30, 150, 40, 140, 20);
    // A second move_to to the same point starts the other branch of the spout, so one stroke
    // paints both without a line between their ends.
    cairo_move_to(cr, 190, 76);
    cairo_curve_to(cr, 210, 30, 230, 40, 240, 20);
    cairo_set_source_rgb(cr, 0.8, 0.92, 1);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 390);
    cairo_curve_to(cr, 150, 350, 300, 420, w, 370);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(246, 222, 160), 4);
    star(cr, 90, 380, 48, 22, 5);
    fillOutlined(cr, palette::orange, 4);
    cuteFace(cr, 90, 382, 36);
    ellipse(cr, 300, 340, 55, 38);
    fillOutlined(cr, palette::red, 4);
    // Mirrors the claws about the crab's centre: x 230 and 370.
    for (int side : {-1, 1}) {
        circle(cr, 300 + side * 70, 300, 18);
        fillOutlined(cr, palette::red, 3);
    }
    cuteFace(cr, 300, 340, 50);
    // The strands come after the animals, so they pass in front where they overlap.
    for (int i = 0; i < 4; ++i) {
        double x = 30 + i * 120;
        cairo_move_to(cr, x, 330);
        cairo_curve_to(cr, x - 20, 300, x + 20, 280, x, 250);
        cairo_set_source_rgb(cr, 0.3, 0.7, 0.45);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    seams(cr, w, h);
}

void starryNight(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(40, 40, 110), rgb(110, 90, 180));
    Scatter scatter(7);
    for (int i = 0; i < 40; ++i) {
        // Centres stay at y 300 or above, clear of the rooftops, which begin at 340.
        double x = scatter.range(0, w), y = scatter.range(0, 300), r = scatter.range(3, 8);
        star(cr, x, y, r, r * 0.45, 5);
        fillFlat(cr, palette::yellow, 0.9);
    }
    circle(cr, 330, 110, 70);
    fillOutlined(cr, rgb(255, 240, 170), 4);
    // A disc in a flat sky colour bites the moon into a crescent. It has to follow any change to
    // the gradient, and the face sits to the left, on the part that stays lit.
    circle(cr, 365, 85, 62);
    fillFlat(cr, rgb(50, 46, 118));
    cuteFace(cr, 300, 120, 50);
    shinyStar(cr, 110, 110, 45, palette::yellow, 4);
    // A rocket flying over rooftops.
    cairo_save(cr);
    // The rocket is drawn upright around its own origin, then turned and moved. A negative angle
    // leans it left: the nose at (0, -80) lands near (132, 180).
    cairo_translate(cr, 170, 250);
    cairo_rotate(cr, -0.5);
    ellipse(cr, 0, 0, 36, 80);
    fillOutlined(cr, palette::white, 4);
    circle(cr, 0, -20, 16);
    fillOutlined(cr, palette::sky, 3);
    cairo_move_to(cr, -34, 40);
    cairo_line_to(cr, -56, 90);
    cairo_line_to(cr, -20, 70);
    cairo_close_path(cr);
    fillOutlined(cr, palette::red, 3);
    cairo_move_to(cr, 34, 40);
    cairo_line_to(cr, 56, 90);
    cairo_line_to(cr, 20, 70);
    cairo_close_path(cr);
    fillOutlined(cr, palette::red, 3);
    ellipse(cr, 0, 100, 16, 26);
    fillOutlined(cr, palette::orange, 3);
    // Without this the rooftops and seams would be drawn tilted and shifted too.
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i) {
        double x = i * 100 - 10, top = 340 + (i % 2) * 30;
        // Blocks are 96 wide at steps of 100, leaving narrow gaps, and run 10 units past the
        // bottom so their lower rounded corners stay out of sight.
        roundedRect(cr, x, top, 96, h - top + 10, 6);
        fillOutlined(cr, i % 2 ? rgb(80, 70, 140) : rgb(100, 86, 160), 4);
        for (int k = 0; k < 2; ++k) {
            roundedRect(cr, x + 18 + k * 36, top + 24, 22, 26, 4);
            fillFlat(cr, palette::yellow, 0.9);
        }
    }
    seams(cr, w, h);
}

void checkMark(cairo_t* cr, int w, int h) {
    circle(cr, w / 2.0, h / 2.0, w / 2.0 - 2);
    fillOutlined(cr, palette::green, 2.5);
    // The tick's points are fractions of the size, so it scales with the badge; at 34 units it
    // starts near (9, 18).
    cairo_move_to(cr, w * 0.27, h * 0.52);
    cairo_line_to(cr, w * 0.44, h * 0.7);
    cairo_line_to(cr, w * 0.74, h * 0.33);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}
}  // namespace

// The three pictures must stay 450 x 450, because seams draws its cuts at fixed steps of 150.
ASSETGEN_MODULE(game_asset_puzzle) {
    //   path               w    h
    add("5_image_1.png", 450, 450, sunnyHouse);
    add("5_image_2.png", 450, 450, seaFriends);
    add("5_image_3.png", 450, 450, starryNight);
    // Sits at (130, 130) inside a 150 x 150 piece: the top right corner.
    add("5_cek.png", 34, 34, checkMark);
    // The lambda supplies the colour that pauseButton needs beyond the usual drawing arguments.
    add("8_pause.png", 64, 64, [](cairo_t* cr, int w, int h) { pauseButton(cr, w, h, palette::purple); });
}
