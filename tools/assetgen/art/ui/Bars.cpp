// The room's top and bottom bars: the strip behind the need bars, the four need bars and the cover
// that hides the empty part of each, the coin counter, the level badge and its cover, the bottom
// shelf. The game writes the coin count, the level and the bottom labels itself.
//   ui/bgTop.png  ui/barFood.png  ui/barEnergy.png  ui/barHealth.png  ui/barFun.png  ui/barUpper.png
//   ui/iconGold.png  ui/iconLevel.png  ui/iconLevel2.png  ui/bgBottom.png
//
// Design y runs up, picture y down: the top strip covers design y 725 .. 800 (picture y = 800 - y).

#include "art/ui/UiIcons.h"
#include "art/ui/UiKit.h"

namespace {
using namespace art;
using namespace art::ui;

constexpr Rgb kBarBlue = rgb(98, 178, 236);
constexpr Rgb kEmpty = rgb(150, 146, 160);

void topStrip(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h - 16);
    cairo_curve_to(cr, w, h - 4, w - 12, h - 3, w - 24, h - 3);
    cairo_line_to(cr, 24, h - 3);
    cairo_curve_to(cr, 12, h - 3, 0, h - 4, 0, h - 16);
    cairo_close_path(cr);
    fillOutlined(cr, kBarBlue, 3);
    cairo_rectangle(cr, 0, 0, w, 6);
    fillFlat(cr, palette::white, 0.25);
    // The well the four bars stand in (design x 128 .. 362).
    roundedRect(cr, 128, 13, 234, 54, 16);
    fillFlat(cr, palette::outline, 0.18);
    roundedRect(cr, 128, 13, 234, 54, 16);
    stroke(cr, palette::white, 2, 0.5);
}

struct Need {
    const char* path;
    Rgb colour;
    void (*symbol)(cairo_t*, double, double, double, Rgb);
};

void foodSymbol(cairo_t* cr, double cx, double cy, double s, Rgb milk) {
    icon::bottle(cr, cx, cy, s, milk, palette::sky);
}

// A bar is a badge with its need's symbol; the cover is the badge emptied to grey.
void needBadge(cairo_t* cr, int w, int h, Rgb colour, void (*symbol)(cairo_t*, double, double, double, Rgb),
               bool empty) {
    Rgb face = empty ? kEmpty : colour;
    roundedRect(cr, 2, 2, w - 4, h - 4, 11);
    fillOutlined(cr, face, 2.5);
    roundedRect(cr, 6, 5, w - 12, 8, 4);
    fillFlat(cr, palette::white, empty ? 0.15 : 0.35);
    if (symbol) symbol(cr, w / 2.0, h / 2.0 + 1, h * 0.62, palette::white);
    if (empty) {
        // One cover serves all four bars: an empty, slightly glassy badge.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 10 + i * 10, h - 8);
            cairo_line_to(cr, 20 + i * 10, 14);
        }
        stroke(cr, palette::white, 2, 0.18);
    }
}

const Need kNeeds[] = {
    {"ui/barFood.png", palette::orange, foodSymbol},
    {"ui/barEnergy.png", rgb(250, 196, 40), icon::bolt},
    {"ui/barHealth.png", palette::red, icon::heartCross},
    {"ui/barFun.png", palette::green, icon::smiley},
};

void coinCounter(cairo_t* cr, int w, int h) {
    // The count is written right-aligned ending at picture x 97.5; the coin sits at x 28.5.
    roundedRect(cr, 30, 21, w - 32, 27, 13.5);
    fillOutlined(cr, rgb(70, 120, 180), 2.5);
    roundedRect(cr, 36, 24, w - 46, 6, 3);
    fillFlat(cr, palette::white, 0.2);
    coin(cr, 25.5, h / 2.0 + 7, 17);
}

void levelBadge(cairo_t* cr, int w, int h, bool empty) {
    double cx = w / 2.0, cy = h / 2.0;
    Rgb ring = empty ? kEmpty : palette::yellow;
    Rgb face = empty ? shade(kEmpty, -0.1) : palette::purple;
    star(cr, cx, cy + 1, 27.5, 21, 12);
    fillOutlined(cr, ring, 2.5);
    circle(cr, cx, cy + 1, 17.5);
    fillOutlined(cr, face, 2.5);
    ellipse(cr, cx - 6, cy - 9, 7, 3.5);
    fillFlat(cr, palette::white, empty ? 0.2 : 0.45);
}

void bottomShelf(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, 18);
    cairo_curve_to(cr, 0, 6, 8, 4, 20, 4);
    cairo_line_to(cr, w - 20, 4);
    cairo_curve_to(cr, w - 8, 4, w, 6, w, 18);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(255, 150, 150), 3);
    cairo_rectangle(cr, 6, 10, w - 12, 6);
    fillFlat(cr, palette::white, 0.3);
    // Plates for the three words under the buttons (design x 70, 240, 413 at y 37).
    for (double x : {70.0, 240.0, 413.0}) {
        roundedRect(cr, x - 62, 28, 124, 24, 12);
        fillFlat(cr, palette::outline, 0.2);
    }
}

}  // namespace

ASSETGEN_MODULE(ui_bars) {
    //  path              w    h    drawing
    add("ui/bgTop.png", 480, 75, topStrip);
    for (const Need& need : kNeeds)
        add(need.path, 45, 43,
            [need](cairo_t* cr, int w, int h) { needBadge(cr, w, h, need.colour, need.symbol, false); });
    add("ui/barUpper.png", 45, 43, [](cairo_t* cr, int w, int h) { needBadge(cr, w, h, kEmpty, nullptr, true); });
    add("ui/iconGold.png", 104, 50, coinCounter);
    add("ui/iconLevel.png", 59, 56, [](cairo_t* cr, int w, int h) { levelBadge(cr, w, h, false); });
    add("ui/iconLevel2.png", 59, 56, [](cairo_t* cr, int w, int h) { levelBadge(cr, w, h, true); });
    add("ui/bgBottom.png", 480, 76, bottomShelf);
}
