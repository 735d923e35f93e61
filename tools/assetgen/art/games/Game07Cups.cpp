// The cup game, played sideways (pictures upright for the turned screen, 800 x 480 backgrounds):
// the room, the table frame in front of the pet, the cup, the three hidden things and the
// pacifier-mouth overlay on the pet.
//   game_asset/8_bg.jpg  8_frame.png  8_cup.png  8_egg.png  8_pacifier.png  8_paper.png
//   game_asset/8_mulut.png

#include "art/games/GameKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::games;

void room(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillFlat(cr, rgb(255, 236, 214));
    for (int i = 0; i < 20; ++i) {
        cairo_rectangle(cr, i * 40, 0, 20, h);
        fillFlat(cr, rgb(255, 222, 200));
    }
    Scatter scatter(8);
    for (int i = 0; i < 16; ++i) {
        heart(cr, i * 50 + 25, scatter.range(30, 250), 12);
        fillFlat(cr, palette::pink, 0.35);
    }
    // A window with curtains on the right and a picture on the left.
    roundedRect(cr, 520, 40, 210, 170, 12);
    fillOutlined(cr, rgb(150, 210, 250), 5);
    cloud(cr, 560, 80, 110, 56);
    cairo_rectangle(cr, 622, 40, 6, 170);
    cairo_rectangle(cr, 520, 122, 210, 6);
    fillFlat(cr, palette::white);
    for (double x : {498.0, 712.0}) {
        roundedRect(cr, x, 24, 40, 220, 16);
        fillOutlined(cr, palette::purple, 4);
    }
    roundedRect(cr, 60, 50, 120, 96, 8);
    fillOutlined(cr, palette::orange, 5);
    roundedRect(cr, 74, 64, 92, 68, 4);
    fillFlat(cr, palette::mint);
    tree(cr, 120, 130, 60, 70, palette::green);
    // The back of the table behind the pet.
    cairo_rectangle(cr, 0, 300, w, h - 300);
    fillFlat(cr, rgb(230, 190, 150));
}

// On the turned screen the cups stand at y 110 (view), lifted to 210; the pet sits behind the
// table with its head above the table top at about y 190.
void tableFrame(cairo_t* cr, int w, int h) {
    const double tableTop = h - 190;
    cairo_move_to(cr, 0, tableTop + 20);
    cairo_curve_to(cr, w * 0.3, tableTop - 8, w * 0.7, tableTop - 8, w, tableTop + 20);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(240, 110, 120), 5);
    // A cloth with a scalloped white hem and polka dots.
    Scatter scatter(4);
    for (int i = 0; i < 40; ++i) {
        circle(cr, scatter.range(10, w - 10), scatter.range(tableTop + 30, h - 50), 6);
        fillFlat(cr, palette::white, 0.35);
    }
    for (int i = 0; i < 21; ++i) {
        circle(cr, i * 40, h - 16, 22);
        fillOutlined(cr, palette::cream, 3);
    }
    cairo_rectangle(cr, 0, h - 12, w, 12);
    fillFlat(cr, palette::cream);
    // A border around the screen.
    roundedRect(cr, 4, 4, w - 8, h - 8, 24);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    roundedRect(cr, 9, 9, w - 18, h - 18, 20);
    cairo_set_source_rgb(cr, 1, 0.8, 0.5);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The plaque behind the round label in the top right corner (view (617, 45)).
    roundedRect(cr, 617 - 90, 45 - 30, 180, 60, 30);
    fillOutlined(cr, palette::cream, 4);
}

// An upturned striped cup; its open rim is at the bottom, over the thing it hides.
void cup(cairo_t* cr, int w, int h) {
    const double bottom = h - 6, top = 18;
    cairo_move_to(cr, 10, bottom);
    cairo_line_to(cr, 32, top);
    cairo_line_to(cr, w - 32, top);
    cairo_line_to(cr, w - 10, bottom);
    cairo_close_path(cr);
    fillOutlined(cr, palette::red, 4);
    cairo_save(cr);
    cairo_move_to(cr, 10, bottom);
    cairo_line_to(cr, 32, top);
    cairo_line_to(cr, w - 32, top);
    cairo_line_to(cr, w - 10, bottom);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        double y = 44 + i * 30;
        cairo_rectangle(cr, 0, y, w, 12);
        fillFlat(cr, palette::white, 0.9);
    }
    cairo_rectangle(cr, 22, 0, 16, h);
    fillFlat(cr, palette::white, 0.3);
    cairo_restore(cr);
    cairo_move_to(cr, 10, bottom);
    cairo_line_to(cr, 32, top);
    cairo_line_to(cr, w - 32, top);
    cairo_line_to(cr, w - 10, bottom);
    cairo_close_path(cr);
    strokeOutline(cr, 4);
    ellipse(cr, w / 2.0, top + 2, w / 2.0 - 30, 12);
    fillOutlined(cr, shade(palette::red, 0.2), 4);
    roundedRect(cr, 4, bottom - 14, w - 8, 16, 8);
    fillOutlined(cr, shade(palette::red, -0.1), 4);
}

void egg(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, w / 2.0, 3);
    cairo_curve_to(cr, w - 2, 6, w - 2, h - 3, w / 2.0, h - 3);
    cairo_curve_to(cr, 2, h - 3, 2, 6, w / 2.0, 3);
    cairo_close_path(cr);
    fillOutlined(cr, palette::cream, 3);
    circle(cr, w * 0.62, h * 0.6, 4);
    circle(cr, w * 0.38, h * 0.72, 3);
    fillFlat(cr, rgb(230, 200, 160));
    ellipse(cr, w * 0.36, h * 0.3, 6, 10);
    fillFlat(cr, palette::white, 0.8);
}

void pacifier(cairo_t* cr, int w, int h) {
    circle(cr, w / 2.0, 16, 12);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    circle(cr, w / 2.0, 16, 12);
    cairo_set_source_rgb(cr, palette::yellow.r, palette::yellow.g, palette::yellow.b);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    ellipse(cr, w / 2.0, 38, w / 2.0 - 4, 12);
    fillOutlined(cr, palette::sky, 3);
    ellipse(cr, w / 2.0, h - 12, 12, 10);
    fillOutlined(cr, rgb(255, 210, 150), 3);
    circle(cr, w / 2.0 - 16, 35, 3);
    fillFlat(cr, palette::white, 0.8);
}

void paper(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 6, 10);
    cairo_line_to(cr, w * 0.45, 4);
    cairo_line_to(cr, w - 6, 12);
    cairo_line_to(cr, w - 10, h - 8);
    cairo_line_to(cr, w * 0.5, h - 4);
    cairo_line_to(cr, 8, h - 10);
    cairo_close_path(cr);
    fillOutlined(cr, palette::white, 3);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 16, 20 + i * 10);
        cairo_line_to(cr, w - 18, 22 + i * 10);
    }
    cairo_set_source_rgba(cr, 0.5, 0.6, 0.9, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The pacifier the pet holds in its mouth while waiting (seen from the front).
void mouthPacifier(cairo_t* cr, int w, int h) {
    ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 3, h / 2.0 - 5);
    fillOutlined(cr, palette::sky, 2.5);
    circle(cr, w / 2.0, h / 2.0, h * 0.22);
    fillOutlined(cr, palette::yellow, 2);
    circle(cr, w * 0.3, h * 0.38, 2.5);
    fillFlat(cr, palette::white, 0.8);
}
}  // namespace

ASSETGEN_MODULE(game_asset_cups) {
    // Cup slots are 172.5 apart and the cup stands 40 above the thing it hides.
    //   path               w    h
    add("8_bg.jpg", 800, 480, room);
    add("8_frame.png", 800, 480, tableFrame);
    add("8_cup.png", 140, 150, cup);
    add("8_egg.png", 52, 66, egg);
    add("8_pacifier.png", 72, 66, pacifier);
    add("8_paper.png", 74, 58, paper);
    add("8_mulut.png", 40, 28, mouthPacifier);
}
