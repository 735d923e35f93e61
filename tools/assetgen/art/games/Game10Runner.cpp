// The wagon runner, played sideways (pictures upright for the turned screen, 800 x 480
// background): sky, score panel, pause button (shared with the pillow and choir games), the
// wagon (its picture is exactly its physics box), its wheel, the road tile, the cloud band, the
// tree row, the pole, and the poop, paper plane and star that come along.
//   game_asset/11_bgGame.jpg 11_frame.png 11_pauseButt.png 11_waggon.png 11_wheel.png
//   game_asset/11_repeatroad.png 11_cloud.png 11_treeRepeat.png 11_pole.png
//   game_asset/11_poop.png 11_plane.png 11_star.png

#include "art/games/GameKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::games;

void sky(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(120, 190, 250), rgb(230, 246, 255));
    ellipse(cr, 160, h + 40, 300, 200);
    fillFlat(cr, rgb(170, 220, 160));
    ellipse(cr, 600, h + 60, 360, 220);
    fillFlat(cr, rgb(150, 208, 150));
    circle(cr, 680, 90, 46);
    fillFlat(cr, rgb(255, 236, 140));
}

// The score reads right-aligned at the right end; a star marks what is counted.
void scorePanel(cairo_t* cr, int w, int h) {
    labelPanel(cr, 2, 2, w - 4, h - 4, palette::orange);
    shinyStar(cr, 26, h / 2.0, 15, palette::yellow, 2.5);
}

// A cart box seen from the side, filling its 146 x 64 box; the wheels are separate.
void wagon(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 2, 4);
    cairo_line_to(cr, w - 2, 4);
    cairo_line_to(cr, w - 10, h - 2);
    cairo_line_to(cr, 10, h - 2);
    cairo_close_path(cr);
    fillOutlined(cr, palette::red, 3);
    roundedRect(cr, 0.5, 1, w - 1, 12, 6);
    fillOutlined(cr, shade(palette::red, 0.3), 2.5);
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, 22 + i * 38, 22, 26, 26, 6);
        fillOutlined(cr, shade(palette::red, -0.1), 2);
        star(cr, 35 + i * 38, 35, 8, 4, 5);
        fillFlat(cr, palette::yellow);
    }
}

void wheel(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 2;
    circle(cr, cx, cy, r);
    fillOutlined(cr, rgb(70, 70, 84), 2.5);
    circle(cr, cx, cy, r * 0.55);
    fillOutlined(cr, palette::lightGrey, 2);
    for (int i = 0; i < 3; ++i) {
        double a = i * 2 * M_PI / 3;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
    }
    strokeOutline(cr, 2);
}

// Tiles repeat every 82 units; the ground line is 3 rows from the top.
void roadTile(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, 6);
    fillFlat(cr, palette::green);
    cairo_rectangle(cr, 0, 5, w, 4);
    fillFlat(cr, palette::outline);
    cairo_rectangle(cr, 0, 9, w, h - 9);
    fillFlat(cr, rgb(110, 110, 124));
    cairo_rectangle(cr, 0, 9, w, 10);
    fillFlat(cr, rgb(140, 140, 154));
    roundedRect(cr, 20, 46, 42, 6, 3);
    fillFlat(cr, palette::white, 0.9);
}

void cloudBand(cairo_t* cr, int, int) {
    cloud(cr, 40, 30, 190, 90);
    cloud(cr, 330, 110, 150, 76);
    cloud(cr, 560, 20, 200, 96);
}

void treeRow(cairo_t* cr, int w, int h) {
    const double x[] = {50, 160, 300, 420, 560};
    for (int i = 0; i < 5; ++i) {
        double size = i % 2 ? 110 : 140;
        tree(cr, x[i], h - 4, size * 0.7, size, i % 2 ? rgb(96, 180, 96) : rgb(120, 200, 100));
    }
    bush(cr, 230, h - 4, 80, 50, rgb(90, 170, 90));
    bush(cr, 620, h - 4, 60, 40, rgb(90, 170, 90));
    (void)w;
}

void pole(cairo_t* cr, int w, int h) {
    roundedRect(cr, w / 2.0 - 6, 40, 12, h - 50, 5);
    fillOutlined(cr, rgb(120, 130, 150), 3);
    roundedRect(cr, w / 2.0 - 14, h - 16, 28, 14, 5);
    fillOutlined(cr, rgb(100, 110, 130), 3);
    cairo_move_to(cr, w / 2.0, 44);
    cairo_curve_to(cr, w / 2.0, 14, w - 6, 10, w - 6, 30);
    strokeOutline(cr, 8);
    cairo_move_to(cr, w / 2.0, 44);
    cairo_curve_to(cr, w / 2.0, 14, w - 6, 10, w - 6, 30);
    cairo_set_source_rgb(cr, 0.47, 0.51, 0.59);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ellipse(cr, w - 10, 34, 9, 6);
    fillOutlined(cr, palette::yellow, 2.5);
}

void poop(cairo_t* cr, int w, int h) {
    const Rgb brown = rgb(150, 100, 70);
    ellipse(cr, w / 2.0, h - 10, w / 2.0 - 2, 8.5);
    fillOutlined(cr, brown, 2.5);
    ellipse(cr, w / 2.0, h - 20, w / 2.0 - 8, 8);
    fillOutlined(cr, brown, 2.5);
    cairo_move_to(cr, w / 2.0 - 10, h - 26);
    cairo_curve_to(cr, w / 2.0 - 8, 2, w / 2.0 + 10, 4, w / 2.0 + 10, h - 26);
    cairo_close_path(cr);
    fillOutlined(cr, brown, 2.5);
    cuteFace(cr, w / 2.0, h - 14, 20);
}

void plane(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 2, h * 0.45);
    cairo_line_to(cr, w - 2, 4);
    cairo_line_to(cr, w * 0.45, h - 3);
    cairo_line_to(cr, w * 0.38, h * 0.6);
    cairo_close_path(cr);
    fillOutlined(cr, palette::white, 2.5);
    cairo_move_to(cr, w * 0.38, h * 0.6);
    cairo_line_to(cr, w - 2, 4);
    cairo_line_to(cr, w * 0.32, h * 0.75);
    cairo_close_path(cr);
    fillOutlined(cr, palette::lightGrey, 2.5);
}
}  // namespace

ASSETGEN_MODULE(game_asset_runner) {
    //   path                  w    h
    add("11_bgGame.jpg", 800, 480, sky);
    add("11_frame.png", 160, 52, scorePanel);
    add("11_pauseButt.png", 64, 64, [](cairo_t* cr, int w, int h) { pauseButton(cr, w, h, palette::sky); });
    add("11_waggon.png", 146, 64, wagon);
    add("11_wheel.png", 30, 30, wheel);
    add("11_repeatroad.png", 82, 84, roadTile);
    // The two cloud bands, the three tree strips and the three poles repeat every 800, 658 and
    // 621 units along the road.
    add("11_cloud.png", 800, 220, cloudBand);
    add("11_treeRepeat.png", 658, 150, treeRow);
    add("11_pole.png", 60, 360, pole);
    // Poop groups put them 58 apart, planes 68, stars 49.
    add("11_poop.png", 50, 42, poop);
    add("11_plane.png", 64, 44, plane);
    add("11_star.png", 44, 44,
        [](cairo_t* cr, int w, int h) { shinyStar(cr, w / 2.0, h / 2.0 + 1, w / 2.0 - 2, palette::yellow, 2.5); });
}
