// What every menu page and popup shares: the close and back buttons, the page dots of the paged
// grid, the info page's bands and tiles, the tutorial's speech bubble, OK button and pointing hand,
// and the popups' continue button.
//   ui/menuClose.png  ui/menuBack.png  menu/page_empty.png  menu/page_fill.png
//   ui/info_bg.png  ui/info_Achievement.png  ui/info_Gallery.png  ui/info_Rate-us.png
//   ui/border.png  ui/ok.png  ui/ok2.png (pressed)  ui/ok3.png (disabled)  ui/point.png
//   menu/buttContinue.png  menu/buttContinue2.png (pressed)

#include "art/ui/UiIcons.h"
#include "art/ui/UiKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::ui;

void closeButton(cairo_t* cr, int w, int h) {
    roundButton(cr, w, h, palette::red);
    icon::cross(cr, w / 2.0, (h - 4) / 2.0 + 0.5, w * 0.42, palette::white);
}

void backButton(cairo_t* cr, int w, int h) {
    roundButton(cr, w, h, palette::sky);
    icon::arrow(cr, w / 2.0 - 1, (h - 4) / 2.0 + 0.5, w * 0.52, -1, palette::white);
}

void pageDot(cairo_t* cr, int w, int h, bool filled) {
    circle(cr, w / 2.0, h / 2.0, w / 2.0 - 1.2);
    if (filled) {
        fillOutlined(cr, palette::white, 1.6);
    } else {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        cairo_fill_preserve(cr);
        stroke(cr, palette::white, 1.6, 0.9);
    }
}

// A band of the info page: the icon stands in the round slot at the left (design x 72.5), the
// name and the value are written on the band in white.
void infoBand(cairo_t* cr, int w, int h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
    fillFlat(cr, palette::outline, 0.28);
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
    stroke(cr, palette::white, 2.5, 0.6);
    circle(cr, 47.5, h / 2.0, h / 2.0 - 6);
    fillFlat(cr, palette::white, 0.3);
}

void infoTile(cairo_t* cr, int w, int h, Rgb rim, const char* word, void (*symbol)(cairo_t*, double, double, double)) {
    tileCard(cr, w, h, rim);
    symbol(cr, (w - 3) / 2.0, h * 0.5, w * 0.42);
    tileCaption(cr, w, h, rim, word);
}

void speechBubble(cairo_t* cr, int w, int h) {
    const double body = h - 20;
    cairo_new_sub_path(cr);
    roundedRect(cr, 3, 3, w - 6, body - 3, 34);
    cairo_move_to(cr, w * 0.42, body - 2);
    cairo_line_to(cr, w * 0.5, h - 3);
    cairo_line_to(cr, w * 0.56, body - 2);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 3, 5);
    cairo_append_path(cr, shape);
    fillFlat(cr, palette::outline, 0.2);
    cairo_restore(cr);
    cairo_append_path(cr, shape);
    fillOutlined(cr, rgb(255, 248, 214), 4);
    cairo_path_destroy(shape);
    roundedRect(cr, 12, 12, w - 24, body - 21, 26);
    stroke(cr, rgb(255, 210, 120), 3, 0.9);
    twinkle(cr, w - 34, 28, 10, palette::orange, 0.8);
    twinkle(cr, 30, body - 30, 8, palette::pink, 0.8);
}

// The hand points up and to the right; the game mirrors it to point up and to the left.
void pointingHand(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.46, h * 0.56);
    cairo_rotate(cr, M_PI / 4);
    Rgb skin = palette::skin;
    // forefinger
    roundedRect(cr, -7, -42, 15, 46, 7.5);
    fillOutlined(cr, skin, 3);
    // fist with the folded fingers
    roundedRect(cr, -20, -8, 38, 36, 13);
    fillOutlined(cr, skin, 3);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 8, 2 + i * 10);
        cairo_line_to(cr, 17, 2 + i * 10);
        stroke(cr, palette::outline, 2.5);
    }
    // thumb
    roundedRect(cr, -26, -4, 14, 24, 7);
    fillOutlined(cr, skin, 3);
    // cuff
    roundedRect(cr, -17, 26, 32, 14, 5);
    fillOutlined(cr, palette::sky, 3);
    ellipse(cr, -2, -34, 3, 5);
    fillFlat(cr, palette::white, 0.6);
    cairo_restore(cr);
}

}  // namespace

ASSETGEN_MODULE(ui_menu_chrome) {
    // Close and back buttons share one size; they sit at the page's top corners (design y 684).
    //  path                        w    h    drawing
    add("ui/menuClose.png", 64, 64, closeButton);
    add("ui/menuBack.png", 64, 64, backButton);
    // Page dots are 13 apart.
    add("menu/page_empty.png", 11, 11, [](cairo_t* cr, int w, int h) { pageDot(cr, w, h, false); });
    add("menu/page_fill.png", 11, 11, [](cairo_t* cr, int w, int h) { pageDot(cr, w, h, true); });
    // Info bands are 80 apart; the three tiles below them are 122 .. 126 apart.
    add("ui/info_bg.png", 430, 72, infoBand);
    add("ui/info_Achievement.png", 116, 116,
        [](cairo_t* cr, int w, int h) { infoTile(cr, w, h, palette::orange, "AWARDS", icon::trophy); });
    add("ui/info_Gallery.png", 116, 116,
        [](cairo_t* cr, int w, int h) { infoTile(cr, w, h, palette::blue, "GALLERY", icon::photo); });
    add("ui/info_Rate-us.png", 116, 116,
        [](cairo_t* cr, int w, int h) { infoTile(cr, w, h, palette::pink, "RATE US", icon::bigStar); });
    // The bubble's text starts at x -175 from its centre; the OK button sits 38 below the centre.
    add("ui/border.png", 420, 196, speechBubble);
    Draw ok = [](cairo_t* cr, int w, int h) { wordButton(cr, w, h, palette::green, "OK"); };
    add("ui/ok.png", 110, 52, ok);
    add("ui/ok2.png", 110, 52, pressed(ok));
    add("ui/ok3.png", 110, 52, disabled(ok));
    add("ui/point.png", 90, 90, pointingHand);
    Draw more = [](cairo_t* cr, int w, int h) { wordButton(cr, w, h, palette::orange, "CONTINUE"); };
    add("menu/buttContinue.png", 220, 70, more);
    add("menu/buttContinue2.png", 220, 70, pressed(more));
}
