// The number-tapping game, played sideways (its pictures are drawn upright for the turned
// screen, so the background is 800 x 480): the chalkboard classroom, the teacher's desk the pet
// peeks over, the circle ring, its tinted disc and the pause button.
//   game_asset/6_bggame.jpg  6_table.png  6_circleStroke.png  6_circleColor.png (tinted)
//   game_asset/6_pause.png

#include "art/games/GameKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::games;

void chalkLine(cairo_t* cr, double width, double alpha) {
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// On the turned screen the circles fill the middle, the time and score read at the left edge
// and the desk stands in the bottom left corner.
void classroom(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(250, 226, 190), rgb(236, 200, 160));
    roundedRect(cr, 8, 8, w - 16, h - 30, 18);
    fillOutlined(cr, rgb(190, 130, 80), 5);
    roundedRect(cr, 24, 24, w - 48, h - 62, 10);
    cairo_pattern_t* board = cairo_pattern_create_linear(0, 24, w * 0.3, h);
    cairo_pattern_add_color_stop_rgb(board, 0, 0.26, 0.5, 0.4);
    cairo_pattern_add_color_stop_rgb(board, 1, 0.18, 0.38, 0.3);
    cairo_set_source(cr, board);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(board);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Old chalk smudges and doodles along the right side.
    Scatter scatter(5);
    for (int i = 0; i < 9; ++i) {
        ellipse(cr, scatter.range(80, w - 80), scatter.range(60, h - 80), scatter.range(30, 70), scatter.range(8, 16));
        fillFlat(cr, palette::white, 0.05);
    }
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, 715 + std::cos(a) * 30, 90 + std::sin(a) * 30);
        cairo_line_to(cr, 715 + std::cos(a) * 42, 90 + std::sin(a) * 42);
    }
    circle(cr, 715, 90, 22);
    chalkLine(cr, 3, 0.45);
    cairo_move_to(cr, 680, 250);
    cairo_line_to(cr, 720, 205);
    cairo_line_to(cr, 760, 250);
    cairo_rectangle(cr, 688, 250, 64, 50);
    chalkLine(cr, 3, 0.45);
    cairo_move_to(cr, 670, 380);
    for (int k = 0; k < 4; ++k) cairo_rel_curve_to(cr, 8, -14, 16, -14, 24, 0);
    chalkLine(cr, 3, 0.35);
    // The chalk ledge with a duster and chalk sticks.
    roundedRect(cr, 20, h - 36, w - 40, 18, 6);
    fillOutlined(cr, rgb(200, 140, 90), 3);
    roundedRect(cr, 600, h - 50, 70, 18, 5);
    fillOutlined(cr, rgb(120, 110, 200), 2.5);
    roundedRect(cr, 690, h - 42, 34, 8, 4);
    fillOutlined(cr, palette::white, 2);
    roundedRect(cr, 732, h - 42, 28, 8, 4);
    fillOutlined(cr, palette::pink, 2);
}

// Stands with its middle at the very bottom edge, so only its upper half shows.
void desk(cairo_t* cr, int w, int h) {
    roundedRect(cr, 4, 8, w - 8, 26, 8);
    fillOutlined(cr, rgb(206, 146, 92), 4);
    roundedRect(cr, 14, 30, w - 28, h - 30, 6);
    fillOutlined(cr, rgb(176, 116, 70), 4);
    roundedRect(cr, 30, 44, w - 60, 22, 6);
    fillOutlined(cr, rgb(196, 136, 86), 3);
    circle(cr, w / 2.0, 55, 4);
    fillFlat(cr, palette::yellow);
    roundedRect(cr, 8, 12, w - 16, 8, 4);
    fillFlat(cr, palette::white, 0.3);
}

void ring(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    circle(cr, cx, cy, w / 2.0 - 3);
    fillOutlined(cr, palette::white, 4);
    circle(cr, cx, cy, w / 2.0 - 12);
    cairo_set_source_rgba(cr, palette::outline.r, palette::outline.g, palette::outline.b, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void disc(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 1;
    circle(cr, cx, cy, r);
    fillShaded(cr, palette::white);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.8, 3.5, 4.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, r * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.86, 0.3, 1.7);
    cairo_set_source_rgba(cr, palette::midGrey.r, palette::midGrey.g, palette::midGrey.b, 0.8);
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
}
}  // namespace

ASSETGEN_MODULE(game_asset_circles) {
    //   path                     w    h
    add("6_bggame.jpg", 800, 480, classroom);
    add("6_table.png", 170, 130, desk);
    // The tinted disc is a child at (95, 95): the ring's centre; it leaves a white rim showing.
    add("6_circleStroke.png", 190, 190, ring);
    add("6_circleColor.png", 166, 166, disc);
    add("6_pause.png", 64, 64, [](cairo_t* cr, int w, int h) { pauseButton(cr, w, h, palette::orange); });
}
