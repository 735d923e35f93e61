// The top-down race: the road piece (tiled upwards, every other one flipped), the lane
// dashes, the player's car, fourteen traffic cars, four motorbikes, five kinds of litter and the
// exhaust puff.
//   game_asset/7_bg.jpg  7_line.png  7_car_0.png .. 7_car_14.png  7_motor_1.png .. 7_motor_4.png
//   game_asset/7_sampah_1.png .. 7_sampah_5.png  7_smoke.png

#include "art/games/GameKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::games;

// Seven lanes 56 wide centred on x 72 .. 408: the road runs from x 44 to 436, with a bike lane
// on the left shoulder (motorbikes ride at x 19) and a kerb on the right.
void road(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillFlat(cr, rgb(120, 120, 132));
    Scatter scatter(6);
    for (int i = 0; i < 500; ++i) {
        circle(cr, scatter.range(44, 436), scatter.range(0, h), scatter.range(1, 2.5));
        fillFlat(cr, scatter.next() < 0.5 ? rgb(104, 104, 116) : rgb(136, 136, 148));
    }
    cairo_rectangle(cr, 0, 0, 38, h);
    fillFlat(cr, rgb(200, 110, 100));
    cairo_rectangle(cr, 442, 0, 38, h);
    fillFlat(cr, rgb(120, 196, 100));
    for (int i = 0; i < 16; ++i) {
        // Kerb stones, 50 apart: 800 / 50 repeats exactly, so flipped pieces still meet.
        cairo_rectangle(cr, 442, i * 50, 12, 25);
        fillFlat(cr, palette::white);
        cairo_rectangle(cr, 442, i * 50 + 25, 12, 25);
        fillFlat(cr, palette::red);
        bush(cr, 468, i * 50 + 40, 22, 26, rgb(90, 170, 80));
    }
    for (double x : {38.0, 438.0}) {
        cairo_rectangle(cr, x, 0, 4, h);
        fillFlat(cr, palette::white);
    }
    cairo_rectangle(cr, 36, 0, 2, h);
    cairo_rectangle(cr, 440, 0, 2, h);
    fillFlat(cr, palette::outline, 0.5);
}

// The dashed lane borders, one dash per border in a 350-unit repeat.
void laneDashes(cairo_t* cr, int, int h) {
    for (int i = 1; i <= 6; ++i) {
        roundedRect(cr, 44 + 56 * i - 3, h / 2.0 - 70, 6, 140, 3);
        fillFlat(cr, palette::white);
    }
}

struct CarLook {
    Rgb paint;
    int kind;  // 0 saloon, 1 van, 2 sports car, 3 taxi
};

const CarLook kCars[15] = {
    {rgb(255, 120, 170), 2},  // the player's car
    {palette::red, 0},       {palette::blue, 1},     {palette::yellow, 3}, {palette::green, 0},
    {palette::purple, 2},    {palette::white, 1},    {palette::orange, 0}, {palette::mint, 2},
    {palette::sky, 0},       {rgb(250, 200, 60), 3}, {palette::pink, 1},   {rgb(120, 120, 130), 0},
    {rgb(150, 90, 60), 1},   {rgb(60, 180, 170), 2},
};

// Cars keep inside a 56-unit lane; the hit box the game tests is 38 x 78 around the centre.
int carHeight(int kind) { return kind == 1 ? 96 : (kind == 2 ? 80 : 84); }

void car(cairo_t* cr, int w, int h, const CarLook& look, bool player) {
    const double bodyW = w - 8.0, x = 4;
    // Wheels peeking out at the sides.
    for (double wy : {h * 0.2, h * 0.72}) {
        for (double wx : {1.0, w - 9.0}) {
            roundedRect(cr, wx, wy, 8, 16, 3);
            fillFlat(cr, palette::outline);
        }
    }
    roundedRect(cr, x, 2, bodyW, h - 4, look.kind == 2 ? 16 : 11);
    fillOutlined(cr, look.paint, 3);
    // Windscreen, roof, rear window (front is up).
    const double roofTop = look.kind == 1 ? h * 0.16 : h * 0.3;
    const double roofBottom = look.kind == 1 ? h * 0.86 : h * 0.72;
    roundedRect(cr, x + 5, roofTop - 12, bodyW - 10, 14, 5);
    fillOutlined(cr, rgb(170, 220, 250), 2);
    roundedRect(cr, x + 6, roofTop + 4, bodyW - 12, roofBottom - roofTop - 8, 6);
    fillOutlined(cr, shade(look.paint, 0.15), 2);
    roundedRect(cr, x + 6, roofBottom - 2, bodyW - 12, 9, 4);
    fillOutlined(cr, rgb(150, 200, 235), 2);
    // Headlights and tail lights.
    for (double lx : {x + 4.0, x + bodyW - 12.0}) {
        roundedRect(cr, lx, 4, 8, 5, 2.5);
        fillFlat(cr, palette::yellow);
        roundedRect(cr, lx, h - 9, 8, 4, 2);
        fillFlat(cr, palette::red);
    }
    if (look.kind == 3) {
        roundedRect(cr, w / 2.0 - 8, roofTop + 10, 16, 8, 3);
        fillOutlined(cr, palette::white, 1.5);
    }
    if (look.kind == 2) {
        cairo_rectangle(cr, w / 2.0 - 3, 4, 6, h - 8);
        fillFlat(cr, palette::white, 0.7);
    }
    if (player) shinyStar(cr, w / 2.0, (roofTop + roofBottom) / 2, 9, palette::yellow, 2);
    roundedRect(cr, x + 4, 6, 6, h * 0.5, 3);
    fillFlat(cr, palette::white, 0.35);
}

const Rgb kBikes[4] = {palette::red, palette::blue, palette::green, palette::orange};

void motorbike(cairo_t* cr, int w, int h, Rgb paint) {
    roundedRect(cr, w / 2.0 - 4, 1, 8, 13, 3);
    fillFlat(cr, palette::outline);
    roundedRect(cr, w / 2.0 - 4, h - 14, 8, 13, 3);
    fillFlat(cr, palette::outline);
    roundedRect(cr, w / 2.0 - 6, 8, 12, h - 16, 6);
    fillOutlined(cr, paint, 2);
    cairo_move_to(cr, 2, 14);
    cairo_line_to(cr, w - 2, 14);
    strokeOutline(cr, 3);
    ellipse(cr, w / 2.0, h * 0.52, 9, 11);
    fillOutlined(cr, rgb(90, 110, 170), 2);
    circle(cr, w / 2.0, h * 0.42, 7.5);
    fillOutlined(cr, shade(paint, 0.4), 2);
    circle(cr, w / 2.0 - 2, h * 0.4, 2.2);
    fillFlat(cr, palette::white, 0.7);
}

void litter(cairo_t* cr, int w, int h, int kind) {
    const double cx = w / 2.0, cy = h / 2.0;
    switch (kind) {
    case 1:  // a squashed drink can
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, 0.6);
        roundedRect(cr, -8, -13, 16, 26, 4);
        fillOutlined(cr, palette::red, 2.5);
        cairo_rectangle(cr, -8, -3, 16, 5);
        fillFlat(cr, palette::white);
        cairo_restore(cr);
        break;
    case 2:  // a bottle
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.8);
        roundedRect(cr, -7, -6, 14, 20, 5);
        roundedRect(cr, -3, -14, 6, 10, 2);
        fillOutlined(cr, rgb(120, 210, 150), 2.5);
        cairo_restore(cr);
        break;
    case 3:  // crumpled paper
        cairo_move_to(cr, cx - 12, cy - 4);
        cairo_line_to(cr, cx - 5, cy - 12);
        cairo_line_to(cr, cx + 6, cy - 10);
        cairo_line_to(cr, cx + 13, cy - 1);
        cairo_line_to(cr, cx + 8, cy + 11);
        cairo_line_to(cr, cx - 6, cy + 12);
        cairo_close_path(cr);
        fillOutlined(cr, palette::white, 2.5);
        cairo_move_to(cr, cx - 5, cy - 3);
        cairo_line_to(cr, cx + 4, cy + 3);
        cairo_move_to(cr, cx + 2, cy - 7);
        cairo_line_to(cr, cx - 1, cy + 6);
        strokeOutline(cr, 1.5);
        break;
    case 4:  // a banana peel
        for (double a : {-0.9, 0.0, 0.9}) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy + 4);
            cairo_rotate(cr, a);
            ellipse(cr, 0, -8, 5, 10);
            fillOutlined(cr, palette::yellow, 2.5);
            cairo_restore(cr);
        }
        circle(cr, cx, cy + 5, 5);
        fillOutlined(cr, rgb(240, 210, 80), 2);
        break;
    default:  // a plastic bag
        cairo_move_to(cr, cx - 12, cy - 6);
        cairo_curve_to(cr, cx - 14, cy + 14, cx + 14, cy + 14, cx + 12, cy - 6);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(200, 230, 250), 2.5);
        cairo_new_path(cr);
        cairo_arc(cr, cx - 6, cy - 7, 4, M_PI, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 6, cy - 7, 4, M_PI, 2 * M_PI);
        strokeOutline(cr, 2.5);
        break;
    }
}

void smoke(cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    circle(cr, w * 0.4, h * 0.55, w * 0.3);
    circle(cr, w * 0.62, h * 0.42, w * 0.28);
    circle(cr, w * 0.55, h * 0.66, w * 0.24);
    fillFlat(cr, rgb(220, 220, 228), 0.9);
    circle(cr, w * 0.4, h * 0.42, w * 0.12);
    fillFlat(cr, palette::white, 0.8);
}
}  // namespace

ASSETGEN_MODULE(game_asset_race) {
    //   path                 w    h
    add("7_bg.jpg", 480, 800, road);
    add("7_line.png", 480, 350, laneDashes);
    for (int i = 0; i <= 14; ++i) {
        const CarLook look = kCars[i];
        //                                          w   h
        add("7_car_" + std::to_string(i) + ".png", 44, carHeight(look.kind),
            [look, i](cairo_t* cr, int w, int h) { car(cr, w, h, look, i == 0); });
    }
    for (int i = 1; i <= 4; ++i) {
        const Rgb paint = kBikes[i - 1];
        add("7_motor_" + std::to_string(i) + ".png", 26, 50,
            [paint](cairo_t* cr, int w, int h) { motorbike(cr, w, h, paint); });
    }
    for (int i = 1; i <= 5; ++i) {
        add("7_sampah_" + std::to_string(i) + ".png", 34, 34, [i](cairo_t* cr, int w, int h) { litter(cr, w, h, i); });
    }
    add("7_smoke.png", 28, 28, smoke);
}
