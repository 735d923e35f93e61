// The counting game: the sky the bubbles fall through, the calculator front that hides the
// bottom, the number display, the keys (normal and pressed) and the bubble.
//   game_asset/4_bgback.png  4_bgfront.png  4_numbbox.png  4_ball.png
//   game_asset/4_smallbox_1.png 4_smallbox_2.png  4_horibox_1.png 4_horibox_2.png
//   game_asset/4_vertibox_1.png 4_vertibox_2.png

#include "art/games/GameKit.h"

namespace {
using namespace art;
using namespace art::games;

const Rgb kBody = rgb(150, 170, 240);
const Rgb kKey = rgb(246, 248, 255);

// The sky behind the falling bubbles, placed at (240, 495): it reaches from y 190 to the top.
void sky(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(150, 210, 255), rgb(224, 244, 255));
    softCloud(cr, 20, 80, 170, 80, 0.8);
    softCloud(cr, 290, 40, 180, 90, 0.8);
    softCloud(cr, 160, 250, 200, 90, 0.6);
    softCloud(cr, -40, 380, 170, 80, 0.6);
    softCloud(cr, 330, 330, 170, 80, 0.6);
}

// The calculator body covers the design space up to y 290; above it the picture is clear so
// the sky and bubbles show. A bubble reaching y 308 sinks behind its top edge.
void front(cairo_t* cr, int w, int h) {
    const double top = h - 290;
    roundedRect(cr, -10, top, w + 20, 320, 34);
    fillOutlined(cr, kBody, 5);
    roundedRect(cr, 10, top + 12, w - 20, 20, 10);
    fillFlat(cr, palette::white, 0.35);
    // Screws in the corners and a speaker slot by the display.
    for (double x : {26.0, w - 26.0}) {
        circle(cr, x, top + 44, 7);
        fillOutlined(cr, palette::lightGrey, 2);
    }
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, 408, top + 66 + i * 10, 44, 5, 2.5);
        fillFlat(cr, shade(kBody, -0.35));
    }
}

void display(cairo_t* cr, int w, int h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, 12);
    fillOutlined(cr, rgb(210, 236, 200), 3.5);
    roundedRect(cr, 8, 7, w - 16, 10, 5);
    fillFlat(cr, palette::white, 0.45);
}

void key(cairo_t* cr, int w, int h, bool pressed) {
    const double lift = pressed ? 1 : 5;
    roundedRect(cr, 2, 3, w - 4, h - 5, 10);
    fillFlat(cr, shade(kBody, -0.4));
    roundedRect(cr, 2, 7 - lift, w - 4, h - 9, 10);
    fillOutlined(cr, pressed ? shade(kKey, -0.14) : kKey, 2.5);
    if (!pressed) {
        roundedRect(cr, 7, 5, w - 14, 8, 4);
        fillFlat(cr, palette::white, 0.8);
    }
}

Draw keyDraw(bool pressed) {
    return [pressed](cairo_t* cr, int w, int h) { key(cr, w, h, pressed); };
}

// A light soap bubble so the dark numbers read on it; also scattered small as its pop.
void bubble(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 3;
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(fill, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(fill, 0.7, 0.86, 0.95, 1, 0.92);
    cairo_pattern_add_color_stop_rgba(fill, 1, 0.6, 0.82, 0.98, 0.95);
    circle(cr, cx, cy, r);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_source_rgb(cr, 0.3, 0.5, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, 3.6, 4.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, cx + r * 0.55, cy + r * 0.45, r * 0.07);
    fillFlat(cr, palette::white, 0.9);
}
}  // namespace

ASSETGEN_MODULE(game_asset_count) {
    // Keys: columns 73 apart, rows 48 apart; the wide 0 key spans two columns, Clear and Enter
    // two rows each.
    //   path                  w    h
    add("4_bgback.png", 480, 610, sky);
    add("4_bgfront.png", 480, 800, front);
    add("4_numbbox.png", 300, 56, display);
    add("4_smallbox_1.png", 68, 44, keyDraw(false));
    add("4_smallbox_2.png", 68, 44, keyDraw(true));
    add("4_horibox_1.png", 141, 44, keyDraw(false));
    add("4_horibox_2.png", 141, 44, keyDraw(true));
    add("4_vertibox_1.png", 68, 92, keyDraw(false));
    add("4_vertibox_2.png", 68, 92, keyDraw(true));
    add("4_ball.png", 88, 88, bubble);
}
