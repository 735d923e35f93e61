// The colour-climbing game: the jungle background, the ground that scrolls away, the repeating
// tree trunk, the tinted rocks, the colour buttons and their bar, the countdown panel and clock,
// the gorilla (seen from behind, in its climbing poses), its bag, clouds and the ready/go signs.
// The countdown panel and clock are shared with the pillow game, the pause button with the
// counting, memory and jumping games.
//   game_asset/9_main-bg.png 9_main2-bg.png 9_tree-repeat.png 9_rock1.png .. 9_rock4.png (tinted)
//   game_asset/9_butt-BG.png 9_butt-Green.png 9_butt-Blue.png 9_butt-Yellow.png 9_butt-Red.png
//   game_asset/9_score-bg.png 9_timeIcon.png 9_pause.png 9_bag.png 9_cloud1.png 9_cloud2.png
//   game_asset/9_ready.png 9_go.png 9_gorilla-body.png 9_gorilla-head1.png .. head3.png
//   game_asset/9_gorilla-lefthand1.png lefthand2 righthand1 righthand2
//   game_asset/9_gorilla-left-leg1.png left-leg2 right-leg1 right-leg2

#include "art/games/GameKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::games;

const Rgb kFur = rgb(92, 78, 90);
const Rgb kSkin = rgb(190, 160, 170);

void jungle(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(130, 200, 250), rgb(220, 246, 230));
    ellipse(cr, 100, h - 120, 260, 160);
    fillFlat(cr, rgb(150, 210, 150));
    ellipse(cr, 400, h - 100, 240, 190);
    fillFlat(cr, rgb(130, 196, 140));
    // Big leaves hanging in from both sides.
    Scatter scatter(9);
    for (int i = 0; i < 10; ++i) {
        bool left = i % 2 == 0;
        double y = 40 + i * 74, x = left ? scatter.range(-20, 20) : w - scatter.range(-20, 20);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, left ? 0.5 : M_PI - 0.5);
        ellipse(cr, 40, 0, 50, 18);
        fillOutlined(cr, i % 3 ? rgb(96, 180, 100) : rgb(120, 200, 110), 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 84, 0);
        cairo_set_source_rgba(cr, 0.2, 0.45, 0.25, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// The ground the gorilla starts on; above the grass the picture is clear.
void ground(cairo_t* cr, int w, int h) {
    bush(cr, 70, h - 120, 140, 110, rgb(90, 170, 90));
    bush(cr, 420, h - 110, 150, 120, rgb(100, 180, 96));
    cairo_move_to(cr, 0, h - 140);
    cairo_curve_to(cr, w * 0.3, h - 170, w * 0.7, h - 170, w, h - 140);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(180, 130, 90), 4);
    grassTufts(cr, -10, w + 10, h - 150, 30, palette::green, 3);
    Scatter scatter(21);
    for (int i = 0; i < 14; ++i) {
        ellipse(cr, scatter.range(20, w - 20), scatter.range(h - 100, h - 20), scatter.range(6, 12), 5);
        fillFlat(cr, rgb(150, 104, 70));
    }
}

// One trunk piece; pieces stack every 727 units, so the bark runs straight top to bottom.
// The trunk is stacked piece on piece as the world scrolls, so nothing in it may change from its top
// edge to its bottom edge: the shading runs across, and the bark lines end where they start.
void trunk(cairo_t* cr, int w, int h) {
    const Rgb bark = rgb(170, 118, 80);
    cairo_pattern_t* across = cairo_pattern_create_linear(14, 0, w - 14, 0);
    cairo_pattern_add_color_stop_rgb(across, 0, bark.r * 1.12, bark.g * 1.12, bark.b * 1.12);
    cairo_pattern_add_color_stop_rgb(across, 1, bark.r * 0.82, bark.g * 0.82, bark.b * 0.82);
    cairo_rectangle(cr, 14, 0, w - 28, h);
    cairo_set_source(cr, across);
    cairo_fill(cr);
    cairo_pattern_destroy(across);
    cairo_rectangle(cr, 14, 0, w - 28, h);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 0);
    cairo_new_path(cr);
    for (double x : {12.0, w - 12.0}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    strokeOutline(cr, 5);
    for (int i = 0; i < 5; ++i) {
        double x = 44 + i * 38;
        cairo_move_to(cr, x - 6, 0);
        for (int k = 1; k <= 8; ++k) cairo_line_to(cr, x + (k % 2 ? 6 : -6), k * h / 8.0);
        cairo_set_source_rgba(cr, 0.45, 0.28, 0.2, 0.6);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    for (double y : {180.0, 520.0}) {
        ellipse(cr, w / 2.0 + (y < 300 ? -30 : 34), y, 16, 22);
        fillOutlined(cr, rgb(140, 96, 64), 3);
    }
    cairo_rectangle(cr, 20, 0, 26, h);
    fillFlat(cr, palette::white, 0.12);
}

void rock(cairo_t* cr, int w, int h, int shape) {
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_new_path(cr);
    switch (shape) {
    case 1: roundedRect(cr, 4, 6, w - 8, h - 12, 16); break;
    case 2: ellipse(cr, cx, cy, w / 2.0 - 3, h / 2.0 - 4); break;
    case 3:
        cairo_move_to(cr, 8, h - 6);
        cairo_line_to(cr, 4, 18);
        cairo_line_to(cr, 22, 4);
        cairo_line_to(cr, w - 14, 6);
        cairo_line_to(cr, w - 4, h * 0.6);
        cairo_line_to(cr, w - 14, h - 4);
        cairo_close_path(cr);
        break;
    default:
        cairo_move_to(cr, 6, h * 0.7);
        cairo_curve_to(cr, 0, 10, w * 0.6, -6, w - 4, h * 0.4);
        cairo_curve_to(cr, w, h - 2, 14, h + 2, 6, h * 0.7);
        cairo_close_path(cr);
        break;
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillOutlined(cr, palette::white, 3);
    ellipse(cr, cx - 8, cy - 8, 9, 5);
    fillFlat(cr, palette::white, 0.9);
    ellipse(cr, cx + 8, cy + 10, 12, 4);
    fillFlat(cr, palette::midGrey, 0.8);
}

void colourButton(cairo_t* cr, int w, int h, Rgb colour) {
    buttonBody(cr, 3, 3, w - 6, h - 6, colour, 18);
    circle(cr, w / 2.0, h / 2.0 - 2, 12);
    fillOutlined(cr, shade(colour, 0.4), 2.5);
}

void buttonBar(cairo_t* cr, int w, int h) {
    roundedRect(cr, -10, 2, w + 20, h + 10, 18);
    fillOutlined(cr, rgb(170, 112, 72), 4);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 0, 20 + i * 18);
        cairo_line_to(cr, w, 22 + i * 18);
    }
    cairo_set_source_rgba(cr, 0.45, 0.28, 0.18, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void timePanel(cairo_t* cr, int w, int h) { labelPanel(cr, 2, 2, w - 4, h - 4, rgb(250, 170, 90)); }

void clockIcon(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0 + 1, r = w / 2.0 - 3;
    for (int side : {-1, 1}) {
        circle(cr, cx + side * r * 0.65, cy - r * 0.85, r * 0.3);
        fillOutlined(cr, palette::red, 2);
    }
    circle(cr, cx, cy, r);
    fillOutlined(cr, palette::white, 3);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.6);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.45, cy);
    strokeOutline(cr, 2.5);
}

// Gorilla parts. Hands and legs are drawn for the left side and mirrored for the right.
void head(cairo_t* cr, int w, int h, int look) {
    const double cx = w / 2.0, cy = h / 2.0 + 4;
    for (int side : {-1, 1}) {
        circle(cr, cx + side * 40, cy + 2, 11);
        fillOutlined(cr, kSkin, 3);
    }
    ellipse(cr, cx, cy, 40, 38);
    fillOutlined(cr, kFur, 4);
    // A tuft on top; a glimpse of the face when it looks aside.
    cairo_move_to(cr, cx - 8, cy - 34);
    cairo_curve_to(cr, cx - 4, cy - 48, cx + 4, cy - 48, cx + 8, cy - 34);
    fillOutlined(cr, kFur, 3);
    if (look != 0) {
        const double side = look == 1 ? -1 : 1;
        ellipse(cr, cx + side * 26, cy + 8, 14, 18);
        fillOutlined(cr, kSkin, 3);
        circle(cr, cx + side * 30, cy - 2, 3.5);
        fillFlat(cr, palette::outline);
        circle(cr, cx + side * 30 - 1, cy - 3, 1.2);
        fillFlat(cr, palette::white);
    }
    ellipse(cr, cx - 14, cy - 18, 12, 6);
    fillFlat(cr, palette::white, 0.18);
}

void body(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 20, 30);
    cairo_curve_to(cr, 50, 0, w - 50, 0, w - 20, 30);
    cairo_curve_to(cr, w - 2, 80, w - 16, h - 20, w / 2.0, h - 4);
    cairo_curve_to(cr, 16, h - 20, 2, 80, 20, 30);
    cairo_close_path(cr);
    fillOutlined(cr, kFur, 4);
    cairo_move_to(cr, w / 2.0, 40);
    cairo_curve_to(cr, w / 2.0 - 6, 80, w / 2.0 + 6, 110, w / 2.0, h - 30);
    cairo_set_source_rgba(cr, 0.25, 0.2, 0.25, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, 50, 40, 20, 10);
    fillFlat(cr, palette::white, 0.15);
}

// Arm from the shoulder (bottom right of the picture) up to the hand gripping a rock.
void leftHand(cairo_t* cr, int w, int h, bool bent) {
    const double handX = bent ? w * 0.3 : w * 0.35, handY = bent ? h * 0.45 : 20;
    cairo_move_to(cr, w - 10, h - 10);
    if (bent)
        cairo_curve_to(cr, w * 0.2, h * 0.95, w * 0.05, h * 0.7, handX, handY);
    else
        cairo_curve_to(cr, w * 0.7, h * 0.6, w * 0.4, h * 0.4, handX, handY);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 30);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, kFur.r, kFur.g, kFur.b);
    cairo_set_line_width(cr, 23);
    cairo_stroke(cr);
    ellipse(cr, handX, handY, 15, 13);
    fillOutlined(cr, kSkin, 3);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, handX + i * 7, handY - 9);
        cairo_line_to(cr, handX + i * 7, handY - 3);
    }
    strokeOutline(cr, 2);
}

// Leg from the hip (top right) down to the foot; the raised pose lifts the foot.
void leftLeg(cairo_t* cr, int w, int h, bool raised) {
    const double footX = raised ? w * 0.3 : w * 0.4, footY = raised ? h * 0.5 : h - 18;
    cairo_move_to(cr, w - 14, 14);
    if (raised)
        cairo_curve_to(cr, w * 0.1, h * 0.1, w * 0.05, h * 0.45, footX, footY);
    else
        cairo_curve_to(cr, w * 0.4, h * 0.3, w * 0.3, h * 0.6, footX, footY);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 32);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, kFur.r, kFur.g, kFur.b);
    cairo_set_line_width(cr, 25);
    cairo_stroke(cr);
    ellipse(cr, footX - 2, footY + 4, 17, 12);
    fillOutlined(cr, kSkin, 3);
}

Draw mirrored(Draw draw) {
    return [draw](cairo_t* cr, int w, int h) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
        draw(cr, w, h);
    };
}

void bag(cairo_t* cr, int w, int h) {
    for (double x : {14.0, w - 14.0}) {
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x + (x < w / 2.0 ? -8 : 8), 0);
    }
    cairo_set_source_rgb(cr, 0.5, 0.32, 0.2);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, 6, 16);
    cairo_curve_to(cr, 0, h, 10, h - 2, w / 2.0, h - 3);
    cairo_curve_to(cr, w - 10, h - 2, w, h, w - 6, 16);
    cairo_curve_to(cr, w * 0.6, 24, w * 0.4, 24, 6, 16);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(230, 180, 110), 3.5);
    roundedRect(cr, w / 2.0 - 14, 34, 28, 18, 5);
    fillOutlined(cr, rgb(210, 150, 90), 2.5);
    heart(cr, w / 2.0, 43, 10);
    fillFlat(cr, palette::red);
}

void sign(cairo_t* cr, int w, int h, const char* word, Rgb colour) {
    roundedRect(cr, 4, 8, w - 8, h - 16, (h - 16) / 2.0);
    fillOutlined(cr, palette::white, 5);
    text(cr, word, w / 2.0 + 2, h / 2.0 + 2, h * 0.5, palette::outline);
    text(cr, word, w / 2.0, h / 2.0, h * 0.5, colour);
}
}  // namespace

ASSETGEN_MODULE(game_asset_gorilla) {
    //   path                           w    h
    add("9_main-bg.png", 480, 800, jungle);
    add("9_main2-bg.png", 480, 360, ground);
    add("9_tree-repeat.png", 240, 727, trunk);
    for (int i = 1; i <= 4; ++i) {
        // Rocks sit 63 apart up the trunk, alternating at x 160 and 338.
        add("9_rock" + std::to_string(i) + ".png", 60, 52, [i](cairo_t* cr, int w, int h) { rock(cr, w, h, i); });
    }
    // Four buttons 119 apart along the bottom bar.
    add("9_butt-BG.png", 480, 73, buttonBar);
    add("9_butt-Green.png", 110, 64, [](cairo_t* cr, int w, int h) { colourButton(cr, w, h, rgb(129, 198, 21)); });
    add("9_butt-Blue.png", 110, 64, [](cairo_t* cr, int w, int h) { colourButton(cr, w, h, rgb(63, 190, 245)); });
    add("9_butt-Yellow.png", 110, 64, [](cairo_t* cr, int w, int h) { colourButton(cr, w, h, rgb(247, 217, 0)); });
    add("9_butt-Red.png", 110, 64, [](cairo_t* cr, int w, int h) { colourButton(cr, w, h, rgb(220, 40, 30)); });
    add("9_score-bg.png", 140, 46, timePanel);
    add("9_timeIcon.png", 40, 40, clockIcon);
    add("9_pause.png", 64, 64, [](cairo_t* cr, int w, int h) { pauseButton(cr, w, h, palette::green); });
    add("9_bag.png", 90, 70, bag);
    add("9_cloud1.png", 160, 80, [](cairo_t* cr, int w, int h) { cloud(cr, 4, 4, w - 8, h - 8); });
    add("9_cloud2.png", 130, 70, [](cairo_t* cr, int w, int h) { cloud(cr, 4, 4, w - 8, h - 8); });
    add("9_ready.png", 260, 100, [](cairo_t* cr, int w, int h) { sign(cr, w, h, "READY?", palette::orange); });
    add("9_go.png", 200, 100, [](cairo_t* cr, int w, int h) { sign(cr, w, h, "GO!", palette::green); });
    // The gorilla: head over body at x 244.5, hands at 161 / 328 and y 322, legs at 186 / 303
    // and y 134.
    add("9_gorilla-head1.png", 100, 92, [](cairo_t* cr, int w, int h) { head(cr, w, h, 0); });
    add("9_gorilla-head2.png", 100, 92, [](cairo_t* cr, int w, int h) { head(cr, w, h, 1); });
    add("9_gorilla-head3.png", 100, 92, [](cairo_t* cr, int w, int h) { head(cr, w, h, 2); });
    add("9_gorilla-body.png", 150, 160, body);
    Draw hand1 = [](cairo_t* cr, int w, int h) { leftHand(cr, w, h, false); };
    Draw hand2 = [](cairo_t* cr, int w, int h) { leftHand(cr, w, h, true); };
    Draw leg1 = [](cairo_t* cr, int w, int h) { leftLeg(cr, w, h, false); };
    Draw leg2 = [](cairo_t* cr, int w, int h) { leftLeg(cr, w, h, true); };
    add("9_gorilla-lefthand1.png", 76, 112, hand1);
    add("9_gorilla-lefthand2.png", 76, 112, hand2);
    add("9_gorilla-righthand1.png", 76, 112, mirrored(hand1));
    add("9_gorilla-righthand2.png", 76, 112, mirrored(hand2));
    add("9_gorilla-left-leg1.png", 72, 104, leg1);
    add("9_gorilla-left-leg2.png", 72, 104, leg2);
    add("9_gorilla-right-leg1.png", 72, 104, mirrored(leg1));
    add("9_gorilla-right-leg2.png", 72, 104, mirrored(leg2));
}
