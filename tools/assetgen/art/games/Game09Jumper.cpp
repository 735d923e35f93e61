// The pot-jumping game: the sky, the height panel, the pot (its picture is exactly its physics
// box), the three spring platforms at rest and pressed, the super-flight sparkle and three
// clouds (the third also drifts over the choir).
//   game_asset/10_bgGame.jpg 10_frame.png 10_panci.png 10_blink.png
//   game_asset/10_spring1B.png 10_spring1A.png 10_spring2B.png 10_spring2A.png
//   game_asset/10_spring3B.png 10_spring3A.png 10_cloud_1.png 10_cloud_2.png 10_cloud_3.png

#include "art/games/GameKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::games;

constexpr int kPlatformW = 80;  // rows put platforms 81 apart at the closest
constexpr int kSpringH = 43;    // the platform's bottom sits on its row line
constexpr int kTrapH = 30;
constexpr int kStretch = 34;  // pressed pictures show 17 higher with the same bottom

void sky(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(110, 170, 240), rgb(200, 236, 255));
    Scatter scatter(10);
    for (int i = 0; i < 30; ++i) {
        double r = scatter.range(2, 4);
        star(cr, scatter.range(0, w), scatter.range(0, 300), r, r * 0.45, 4);
        fillFlat(cr, palette::white, 0.7);
    }
    softCloud(cr, -30, 420, 220, 100, 0.45);
    softCloud(cr, 270, 560, 240, 110, 0.45);
    softCloud(cr, 100, 680, 300, 130, 0.55);
}

// The pot fills its 64 x 67 box: rim at the top, handles at the sides.
void pot(cairo_t* cr, int w, int h) {
    for (int side : {-1, 1}) {
        roundedRect(cr, side < 0 ? 0.5 : w - 12.5, 22, 12, 9, 4);
        fillOutlined(cr, rgb(120, 120, 140), 2);
    }
    cairo_move_to(cr, 7, 16);
    cairo_line_to(cr, w - 7, 16);
    cairo_curve_to(cr, w - 5, 50, w - 10, h - 2, w / 2.0, h - 2);
    cairo_curve_to(cr, 10, h - 2, 5, 50, 7, 16);
    cairo_close_path(cr);
    fillOutlined(cr, palette::sky, 2.5);
    roundedRect(cr, 3, 10, w - 6, 10, 5);
    fillOutlined(cr, shade(palette::sky, 0.4), 2.5);
    heart(cr, w / 2.0, 42, 13);
    fillFlat(cr, palette::pink);
    roundedRect(cr, 13, 24, 6, 26, 3);
    fillFlat(cr, palette::white, 0.5);
}

void coil(cairo_t* cr, double cx, double top, double bottom, double width, int turns) {
    cairo_move_to(cr, cx - width / 2, bottom);
    for (int i = 0; i < turns * 2; ++i) {
        double y = bottom - (bottom - top) * (i + 1) / (turns * 2.0);
        cairo_line_to(cr, cx + (i % 2 ? -width / 2 : width / 2), y);
    }
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.85, 0.86, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A plate on a coil; the pressed picture is the same with the coil stretched.
void spring(cairo_t* cr, int w, int h, Rgb plate, bool super) {
    roundedRect(cr, 10, h - 8, w - 20, 7, 3);
    fillOutlined(cr, rgb(150, 150, 165), 2);
    coil(cr, w / 2.0, 14, h - 7, 30, (h - 20) / 12);
    roundedRect(cr, 2, 2, w - 4, 15, 7);
    fillOutlined(cr, plate, 2.5);
    roundedRect(cr, 8, 4, w * 0.45, 4, 2);
    fillFlat(cr, palette::white, 0.6);
    if (super) shinyStar(cr, w / 2.0, 10, 9, palette::yellow, 2);
}

// The trap bar: thorns up at rest, flat underside; it turns over in play.
void trapBar(cairo_t* cr, int w) {
    for (int i = 0; i < 6; ++i) {
        double x = 8 + i * ((w - 16) / 5.0);
        cairo_move_to(cr, x - 6, 16);
        cairo_line_to(cr, x, 1.5);
        cairo_line_to(cr, x + 6, 16);
        cairo_close_path(cr);
        fillOutlined(cr, palette::lightGrey, 2);
    }
    roundedRect(cr, 2, 14, w - 4, 14, 6);
    fillOutlined(cr, palette::purple, 2.5);
    roundedRect(cr, 8, 16, w * 0.4, 3, 1.5);
    fillFlat(cr, palette::white, 0.5);
}

void trapPressed(cairo_t* cr, int w, int h) {
    // Below the bar (above it once turned over) the coil that bounces the pot.
    coil(cr, w / 2.0, kTrapH - 2, h - 8, 28, 3);
    roundedRect(cr, 12, h - 9, w - 24, 8, 4);
    fillOutlined(cr, palette::purple, 2);
    trapBar(cr, w);
}

void sparkle(cairo_t* cr, int w, int h) {
    star(cr, w / 2.0, h / 2.0, w / 2.0 - 1, w * 0.12, 4);
    fillFlat(cr, rgb(255, 250, 200));
    circle(cr, w / 2.0, h / 2.0, w * 0.12);
    fillFlat(cr, palette::white);
}
}  // namespace

ASSETGEN_MODULE(game_asset_jumper) {
    //   path                 w           h
    add("10_bgGame.jpg", 480, 800, sky);
    add("10_frame.png", 170, 50, [](cairo_t* cr, int w, int h) { labelPanel(cr, 2, 2, w - 4, h - 4, palette::sky); });
    add("10_panci.png", 64, 67, pot);
    add("10_spring1B.png", kPlatformW, kSpringH,
        [](cairo_t* cr, int w, int h) { spring(cr, w, h, palette::green, false); });
    add("10_spring1A.png", kPlatformW, kSpringH + kStretch,
        [](cairo_t* cr, int w, int h) { spring(cr, w, h, palette::green, false); });
    add("10_spring2B.png", kPlatformW, kTrapH, [](cairo_t* cr, int w, int) { trapBar(cr, w); });
    add("10_spring2A.png", kPlatformW, kTrapH + kStretch, trapPressed);
    add("10_spring3B.png", kPlatformW, kSpringH,
        [](cairo_t* cr, int w, int h) { spring(cr, w, h, palette::red, true); });
    add("10_spring3A.png", kPlatformW, kSpringH + kStretch,
        [](cairo_t* cr, int w, int h) { spring(cr, w, h, palette::red, true); });
    add("10_blink.png", 32, 32, sparkle);
    add("10_cloud_1.png", 150, 76, [](cairo_t* cr, int w, int h) { cloud(cr, 4, 4, w - 8, h - 8); });
    add("10_cloud_2.png", 120, 64, [](cairo_t* cr, int w, int h) { cloud(cr, 4, 4, w - 8, h - 8); });
    add("10_cloud_3.png", 170, 84, [](cairo_t* cr, int w, int h) { cloud(cr, 4, 4, w - 8, h - 8); });
}
