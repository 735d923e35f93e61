// The fish memory game: the sea background, the card back and the twelve fish card faces.
//   game_asset/3_bg.jpg  game_asset/3_backcard.png  game_asset/3_fish_1.png .. 3_fish_12.png

#include "art/games/GameKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::games;

// Cards stand 110 units apart in both directions (the densest deals), so a card is 100 x 104.
constexpr int kCardW = 100;
// cardFrame and cardBack draw from these two constants and ignore the size passed to the callback,
// so the add calls must register the same size. drawFish uses fixed coordinates, so a new card
// size would not move the fish.
constexpr int kCardH = 104;

// Paints back to front, each layer covering the last. The x steps of the rays and weeds are fixed
// for a 480-wide picture. Cairo's y runs down, so the panel's h - 676 turns a height above the
// bottom edge into 800 - 676 = 124 from the top.
void seaBackground(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(120, 214, 240), rgb(30, 96, 170));
    // Light rays from the surface.
    for (int i = 0; i < 5; ++i) {
        double x = 40 + i * 105;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 50, 0);
        cairo_line_to(cr, x - 40, h * 0.75);
        cairo_line_to(cr, x - 110, h * 0.75);
        cairo_close_path(cr);
        fillFlat(cr, palette::white, 0.07);
    }
    Scatter scatter(2);
    for (int i = 0; i < 26; ++i) {
        // Separate declarators are evaluated left to right, so x, y and r are drawn from the
        // scatter in a fixed order. The limit h - 140 keeps the bubbles above the sand.
        double x = scatter.range(10, w - 10), y = scatter.range(40, h - 140), r = scatter.range(3, 10);
        circle(cr, x, y, r);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        circle(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
        fillFlat(cr, palette::white, 0.7);
    }
    // Seaweed and the sandy floor.
    for (int i = 0; i < 7; ++i) {
        // Two different cycles keep neighbours unlike: i = 1 gives x 116 and top 590, i = 2 gives
        // x 174 and top 550. The roots at h - 40 end below the sand's edge, so the floor has to be
        // painted after the weeds.
        double x = 30 + i * 72 + (i % 2) * 14, top = h - 170 - (i % 3) * 40;
        cairo_move_to(cr, x - 9, h - 40);
        cairo_curve_to(cr, x - 40, h - 100, x + 30, top + 60, x, top);
        cairo_curve_to(cr, x + 40, top + 60, x - 20, h - 100, x + 11, h - 40);
        cairo_close_path(cr);
        fillOutlined(cr, i % 2 ? rgb(96, 190, 120) : rgb(60, 160, 110), 2.5);
    }
    cairo_move_to(cr, 0, h - 70);
    cairo_curve_to(cr, w * 0.3, h - 100, w * 0.6, h - 40, w, h - 80);
    // The lower edge runs 4 units past the picture, so its outline falls outside and no line shows
    // along the bottom.
    cairo_line_to(cr, w, h + 4);
    cairo_line_to(cr, -4, h + 4);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(246, 220, 160), 3);
    for (int i = 0; i < 30; ++i) {
        circle(cr, scatter.range(0, w), scatter.range(h - 45, h - 5), scatter.range(1.5, 3));
        fillFlat(cr, rgb(214, 180, 120));
    }
    // A round panel behind the countdown at (240, 676).
    labelPanel(cr, 240 - 80, h - 676 - 28, 160, 56, rgb(60, 130, 200));
}

// The shadow goes down first and ends at y 102, while the face ends at 99, which leaves a thin
// dark strip under the card. The back and the fish faces share this frame, so turning a card does
// not change its silhouette.
void cardFrame(cairo_t* cr, Rgb face) {
    roundedRect(cr, 3, 5, kCardW - 6, kCardH - 7, 12);
    fillFlat(cr, shade(palette::outline, 0.2), 0.35);
    roundedRect(cr, 3, 3, kCardW - 6, kCardH - 8, 12);
    fillOutlined(cr, face, 3);
}

void cardBack(cairo_t* cr, int, int) {
    cardFrame(cr, rgb(70, 150, 230));
    roundedRect(cr, 11, 11, kCardW - 22, kCardH - 24, 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Three waves and a bubble pair.
    for (int i = 0; i < 3; ++i) {
        double y = 38 + i * 16;
        cairo_move_to(cr, 20, y);
        // Each relative curve starts where the last one ended: four of 15 units run from x 20 to
        // 80, centred on the card.
        for (int k = 0; k < 4; ++k) cairo_rel_curve_to(cr, 5, -7, 10, -7, 15, 0);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    circle(cr, 70, 24, 5);
    circle(cr, 78, 16, 3);
    fillFlat(cr, palette::white, 0.8);
}

// The fin colour also paints the stripes and spots, so it must stand out from the body. No two
// entries in the table share the same pair of shape and pattern.
struct Fish {
    Rgb body;
    Rgb fin;
    int shape;    // 0 oval, 1 round, 2 long, 3 tall
    int pattern;  // 0 plain, 1 stripes, 2 spots, 3 belly
};

// Twelve fish that differ at a glance: colour first, then outline and markings.
const Fish kFish[12] = {
    {rgb(255, 150, 60), palette::white, 0, 1},     {rgb(255, 220, 70), rgb(90, 160, 240), 3, 1},
    {rgb(120, 200, 250), rgb(60, 110, 210), 0, 2}, {rgb(240, 100, 120), rgb(255, 190, 200), 1, 2},
    {rgb(140, 220, 120), rgb(70, 160, 90), 2, 1},  {rgb(180, 140, 240), rgb(250, 220, 100), 0, 3},
    {rgb(250, 120, 70), rgb(250, 200, 80), 2, 2},  {rgb(255, 190, 220), rgb(230, 120, 170), 3, 0},
    {rgb(90, 210, 200), rgb(250, 250, 250), 1, 1}, {rgb(250, 200, 40), rgb(230, 110, 40), 1, 0},
    {rgb(110, 130, 230), rgb(250, 170, 60), 3, 2}, {rgb(220, 70, 80), rgb(255, 230, 120), 2, 3},
};

// Only builds the path. drawFish calls it for the fill, the clip and the final outline, which must
// coincide; an unlisted shape becomes the oval.
void fishBodyPath(cairo_t* cr, int shape, double cx, double cy) {
    switch (shape) {
    case 1: ellipse(cr, cx, cy, 24, 22); break;
    case 2: ellipse(cr, cx, cy, 31, 13); break;
    case 3: ellipse(cr, cx, cy, 20, 24); break;
    default: ellipse(cr, cx, cy, 27, 17); break;
    }
}

void drawFish(cairo_t* cr, const Fish& fish) {
    double cx = 47, cy = 54;
    // The long body reaches 31 units from its centre, so its tail moves out to x 76 and its tips
    // end at 94, still inside the card face.
    double tailX = fish.shape == 2 ? cx + 29 : cx + 22;
    // Tail and fins first, under the body.
    cairo_move_to(cr, tailX - 4, cy);
    cairo_line_to(cr, tailX + 18, cy - 16);
    cairo_curve_to(cr, tailX + 12, cy - 4, tailX + 12, cy + 4, tailX + 18, cy + 16);
    cairo_close_path(cr);
    fillOutlined(cr, fish.fin, 2.5);
    // Roughly the body's half height. The fin's base lies a few units inside the body, which is
    // painted later and hides the join.
    double top = fish.shape == 3 ? 24 : (fish.shape == 2 ? 13 : 18);
    cairo_move_to(cr, cx - 10, cy - top + 3);
    cairo_curve_to(cr, cx - 4, cy - top - 14, cx + 10, cy - top - 12, cx + 14, cy - top + 4);
    cairo_close_path(cr);
    fillOutlined(cr, fish.fin, 2.5);
    if (fish.shape == 3) {
        cairo_move_to(cr, cx - 8, cy + top - 3);
        cairo_curve_to(cr, cx - 2, cy + top + 14, cx + 10, cy + top + 12, cx + 12, cy + top - 4);
        cairo_close_path(cr);
        fillOutlined(cr, fish.fin, 2.5);
    }
    fishBodyPath(cr, fish.shape, cx, cy);
    fillOutlined(cr, fish.body, 3);
    // Markings clipped to the body.
    cairo_save(cr);
    fishBodyPath(cr, fish.shape, cx, cy);
    // Clipping lasts until the restore below; without that pair the bubbles, which lie outside the
    // body, would vanish.
    cairo_clip(cr);
    Rgb mark = fish.pattern == 3 ? palette::cream : fish.fin;
    if (fish.pattern == 1) {
        for (int i = 0; i < 3; ++i) {
            // Stripes start at x 35, 47 and 59 and reach 30 units up and down, more than the
            // tallest body's 24, so the clip shapes their ends.
            cairo_rectangle(cr, cx - 12 + i * 12, cy - 30, 5, 60);
            fillFlat(cr, mark, 0.9);
        }
    } else if (fish.pattern == 2) {
        // The seed depends on shape alone. The four spotted fish have four different shapes,
        // giving seeds 3, 10, 17 and 24; a second spotted fish of one shape would repeat its
        // layout.
        Scatter scatter(static_cast<std::uint32_t>(fish.shape * 7 + 3));
        for (int i = 0; i < 7; ++i) {
            circle(cr, cx + scatter.range(-14, 20), cy + scatter.range(-14, 14), scatter.range(2.5, 4.5));
            fillFlat(cr, mark, 0.9);
        }
    } else if (fish.pattern == 3) {
        ellipse(cr, cx, cy + 14, 30, 11);
        fillFlat(cr, mark, 0.9);
    }
    ellipse(cr, cx - 6, cy - 8, 11, 5);
    fillFlat(cr, palette::white, 0.35);
    cairo_restore(cr);
    // The markings painted over the inner half of the first outline, so it is stroked again once
    // the clip is gone.
    fishBodyPath(cr, fish.shape, cx, cy);
    strokeOutline(cr, 3);
    // Face on the left: eye, cheek, smile; a side fin.
    double eyeX = fish.shape == 2 ? cx - 20 : cx - 13;
    circle(cr, eyeX, cy - 4, 5.5);
    fillFlat(cr, palette::white);
    circle(cr, eyeX - 1, cy - 4, 3.5);
    fillFlat(cr, palette::outline);
    circle(cr, eyeX - 2.2, cy - 5.4, 1.3);
    fillFlat(cr, palette::white);
    ellipse(cr, eyeX + 1, cy + 5, 4, 2.5);
    fillFlat(cr, palette::pink, 0.8);
    // cairo_arc draws a line from any current point to the start of the arc, so the path is
    // emptied first. With y running down, angles between 0 and pi give the lower half of the
    // circle: a smile.
    cairo_new_path(cr);
    cairo_arc(cr, eyeX - 6, cy + 4, 4, 0.2 * M_PI, 0.9 * M_PI);
    strokeOutline(cr, 2);
    ellipse(cr, cx + 4, cy + 4, 7, 4);
    fillOutlined(cr, fish.fin, 2);
    // Two bubbles.
    circle(cr, 20, 26, 4);
    circle(cr, 26, 16, 2.5);
    cairo_set_source_rgba(cr, 0.4, 0.7, 0.95, 0.9);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}
}  // namespace

ASSETGEN_MODULE(game_asset_memory) {
    //   path                 w       h
    add("3_bg.jpg", 480, 800, seaBackground);
    add("3_backcard.png", kCardW, kCardH, cardBack);
    for (int i = 1; i <= 12; ++i) {
        // The number is captured by value, so each callback keeps its own fish even if it runs
        // after the loop. File names count from 1 and the table from 0; the loop's limit must
        // match the table's length.
        add("3_fish_" + std::to_string(i) + ".png", kCardW, kCardH, [i](cairo_t* cr, int, int) {
            cardFrame(cr, palette::cream);
            drawFish(cr, kFish[i - 1]);
        });
    }
}
