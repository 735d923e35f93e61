// The try-on preview, the photo pages' frame and buttons, the not-enough-coins buttons and the
// purchase confirmation.
//   menu/preview/bg_Buy.png  menu/preview/menuBack2.png  menu/preview/menuClose2.png
//   menu/preview/menuBuy2.png  ui/buttLeft.png  ui/buttRight.png
//   ui/frame.png  ui/buttSave.png  ui/buttShare.png
//   ui/buttEnoughPlay.png  ui/buttEnoughCoins.png
//   ui/purchase-frame.png  ui/purchase-butt.png  ui/purchase-butt2.png (pressed)

#include "art/ui/UiIcons.h"
#include "art/ui/UiKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::ui;

// Behind the pet during a try-on: a soft studio with a spotlight on the floor where the pet stands
// (design (240, 217), picture y 583). The buttons run along design y 593 (picture y 207).
void studio(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(255, 226, 236), rgb(214, 226, 255));
    cairo_pattern_t* spot = cairo_pattern_create_radial(w / 2.0, 470, 20, w / 2.0, 470, 330);
    cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 1, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, spot);
    cairo_fill(cr);
    cairo_pattern_destroy(spot);
    ellipse(cr, w / 2.0, 595, 170, 40);
    fillFlat(cr, rgb(190, 170, 230), 0.45);
    ellipse(cr, w / 2.0, 592, 140, 28);
    fillFlat(cr, palette::white, 0.35);
    const double twinkles[][3] = {{60, 320, 12}, {420, 300, 10}, {80, 520, 8},  {410, 500, 14},
                                  {150, 120, 9}, {340, 110, 11}, {40, 700, 10}, {440, 720, 9}};
    for (const auto& t : twinkles) twinkle(cr, t[0], t[1], t[2], palette::white, 0.85);
    // A band behind the buttons.
    roundedRect(cr, 10, 160, w - 20, 94, 47);
    fillFlat(cr, palette::white, 0.35);
}

void previewArrow(cairo_t* cr, int w, int h, int dir) {
    slab(cr, 3, 3, w - 6, h - 6, 24, palette::green);
    icon::arrow(cr, w / 2.0 + dir * 1.5, (h - 5) / 2.0, w * 0.66, dir, palette::white);
}

// The photo fills at most 320 x 395 centred 1 right of and 7.5 above the frame's centre.
void photoFrame(cairo_t* cr, int w, int h) {
    const double ox = w / 2.0 + 1 - 162, oy = h / 2.0 - 7.5 - 199.5, ow = 324, oh = 399;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, 3, 3, w - 6, h - 6, 16);
    cairo_rectangle(cr, ox, oy, ow, oh);
    cairo_path_t* frame = cairo_copy_path(cr);
    fillOutlined(cr, colours::wood, 3.5);
    cairo_append_path(cr, frame);
    cairo_path_destroy(frame);
    cairo_new_path(cr);
    cairo_rectangle(cr, ox - 5, oy - 5, ow + 10, oh + 10);
    stroke(cr, shade(colours::wood, 0.35), 3);
    cairo_rectangle(cr, ox, oy, ow, oh);
    stroke(cr, palette::outline, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double x : {16.0, w - 16.0})
        for (double y : {16.0, h - 16.0}) {
            heart(cr, x, y + 1, 14);
            fillFlat(cr, palette::pink);
        }
    star(cr, w / 2.0, h - 17, 10, 4.5, 5);
    fillOutlined(cr, palette::yellow, 2);
}

void notEnoughButton(cairo_t* cr, int w, int h, Rgb colour, const char* word, bool coins) {
    slab(cr, 2, 2, w - 4, h - 4, (h - 9) / 2.0, colour);
    double iconX = 36, cy = (h - 5) / 2.0;
    if (coins) {
        coin(cr, iconX, cy, 17);
    } else {
        icon::gamepad(cr, iconX, cy, 42);
    }
    label(cr, word, (w + iconX + 18) / 2.0, cy, h * 0.34, w - iconX - 40);
}

// Confirmation card: the game writes "You just purchase ..." across design y 412 (picture y 138)
// and puts its OK button at design y 333 (picture y 217).
void purchaseCard(cairo_t* cr, int w, int h) {
    roundedRect(cr, 8, 40, w - 16, h - 46, 30);
    fillFlat(cr, palette::outline, 0.25);
    roundedRect(cr, 4, 34, w - 12, h - 46, 30);
    fillOutlined(cr, palette::cream, 4);
    roundedRect(cr, 16, 46, w - 36, h - 70, 22);
    stroke(cr, palette::yellow, 3);
    roundedRect(cr, 30, 104, w - 64, 68, 16);
    fillOutlined(cr, rgb(236, 140, 90), 3);
    // Coins spilling over the top edge.
    roundedRect(cr, w / 2.0 - 110, 6, 220, 48, 24);
    fillOutlined(cr, palette::orange, 3.5);
    label(cr, "THANK YOU!", w / 2.0, 30, 22, 180);
    for (int i = 0; i < 3; ++i) coin(cr, w / 2.0 - 150 + i * 12, 66 - i * 14, 14);
    for (int i = 0; i < 3; ++i) coin(cr, w / 2.0 + 150 - i * 12, 66 - i * 14, 14);
    twinkle(cr, 40, 82, 10, palette::yellow);
    twinkle(cr, w - 40, 84, 10, palette::yellow);
}

}  // namespace

ASSETGEN_MODULE(ui_preview_purchase) {
    //  path                          w    h    drawing
    add("menu/preview/bg_Buy.png", 480, 800, studio);
    Draw back = [](cairo_t* cr, int w, int h) {
        roundButton(cr, w, h, palette::sky);
        icon::arrow(cr, w / 2.0 - 1, (h - 4) / 2.0 + 0.5, w * 0.52, -1, palette::white);
    };
    add("menu/preview/menuBack2.png", 76, 76, back);
    add("menu/preview/menuClose2.png", 76, 76, [](cairo_t* cr, int w, int h) {
        roundButton(cr, w, h, palette::red);
        icon::cross(cr, w / 2.0, (h - 4) / 2.0 + 0.5, w * 0.42, palette::white);
    });
    // Between the back (x 56) and close (x 430) buttons.
    add("menu/preview/menuBuy2.png", 180, 76, [](cairo_t* cr, int w, int h) {
        slab(cr, 2, 2, w - 4, h - 4, (h - 9) / 2.0, palette::green);
        coin(cr, 40, (h - 5) / 2.0, 19);
        label(cr, "BUY", w / 2.0 + 16, (h - 5) / 2.0, 32, w - 80);
    });
    add("ui/buttLeft.png", 72, 100, [](cairo_t* cr, int w, int h) { previewArrow(cr, w, h, -1); });
    add("ui/buttRight.png", 72, 100, [](cairo_t* cr, int w, int h) { previewArrow(cr, w, h, 1); });
    add("ui/frame.png", 364, 450, photoFrame);
    add("ui/buttSave.png", 180, 70, [](cairo_t* cr, int w, int h) { wordButton(cr, w, h, palette::green, "SAVE"); });
    add("ui/buttShare.png", 180, 70, [](cairo_t* cr, int w, int h) { wordButton(cr, w, h, palette::blue, "SHARE"); });
    // The not-enough sheet's two buttons at design x 120 and 356.
    add("ui/buttEnoughPlay.png", 210, 74,
        [](cairo_t* cr, int w, int h) { notEnoughButton(cr, w, h, palette::purple, "PLAY GAMES", false); });
    add("ui/buttEnoughCoins.png", 210, 74,
        [](cairo_t* cr, int w, int h) { notEnoughButton(cr, w, h, palette::orange, "GET COINS", true); });
    add("ui/purchase-frame.png", 400, 300, purchaseCard);
    Draw ok = [](cairo_t* cr, int w, int h) { wordButton(cr, w, h, palette::green, "OK"); };
    add("ui/purchase-butt.png", 150, 60, ok);
    add("ui/purchase-butt2.png", 150, 60, pressed(ok));
}
