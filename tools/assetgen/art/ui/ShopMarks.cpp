// The marks and rows of the item lists: the small coin beside prices, the lock and owned marks
// laid over a tile's centre, the remove and more tiles, the white square under fridge items, the
// shop row with its buy button and the coin-pack picture.
//   menu/smallGold.png  menu/locked.png  menu/owned.png  menu/menuRemove.png  menu/buttMore.png
//   menu/iconCash.png  menu/food/white_square.png  menu/food/bgFood.png  menu/food/buyFood.png
//
// Grid tiles are 140 x 140: the grids space them 150 x 155. The game writes prices and "Level %d"
// 51 above a tile's centre, so the top of every mark stays quiet.

#include "art/ui/UiIcons.h"
#include "art/ui/UiKit.h"

namespace {
using namespace art;
using namespace art::ui;

constexpr int kTile = 140;

void veil(cairo_t* cr, int w, int h, Rgb colour, double alpha) {
    roundedRect(cr, 3, 3, w - 9, h - 10, 20);
    fillFlat(cr, colour, alpha);
}

void lockedMark(cairo_t* cr, int w, int h) {
    veil(cr, w, h, palette::outline, 0.45);
    icon::padlock(cr, (w - 3) / 2.0, h / 2.0 + 6, 60);
}

void ownedMark(cairo_t* cr, int w, int h) {
    veil(cr, w, h, palette::outline, 0.3);
    icon::check(cr, (w - 3) / 2.0, h / 2.0 + 8, 54);
}

void removeTile(cairo_t* cr, int w, int h) {
    tileCard(cr, w, h, palette::midGrey);
    double cx = (w - 3) / 2.0, cy = h * 0.5;
    circle(cr, cx, cy, 30);
    stroke(cr, palette::outline, 15);
    circle(cr, cx, cy, 30);
    stroke(cr, palette::red, 8);
    cairo_move_to(cr, cx - 20, cy + 20);
    cairo_line_to(cr, cx + 20, cy - 20);
    stroke(cr, palette::outline, 15);
    cairo_move_to(cr, cx - 20, cy + 20);
    cairo_line_to(cr, cx + 20, cy - 20);
    stroke(cr, palette::red, 8);
    tileCaption(cr, w, h, palette::midGrey, "REMOVE");
}

void moreTile(cairo_t* cr, int w, int h) {
    tileCard(cr, w, h, palette::green);
    icon::bag(cr, (w - 3) / 2.0 - 6, h * 0.5, 56);
    icon::plus(cr, (w - 3) / 2.0 + 30, h * 0.4, 28, palette::yellow);
    tileCaption(cr, w, h, palette::green, "MORE");
}

// Under each item of the fridge and the medicine cabinet.
void whiteSquare(cairo_t* cr, int w, int h) {
    roundedRect(cr, 5, 7, w - 9, h - 10, 20);
    fillFlat(cr, palette::outline, 0.18);
    roundedRect(cr, 3, 3, w - 9, h - 10, 20);
    fillOutlined(cr, palette::white, 3);
    roundedRect(cr, 12, 12, w - 27, h - 28, 14);
    stroke(cr, palette::lightGrey, 3);
    // The tag at the top right where the game writes how many are owned.
    roundedRect(cr, 78, 0, 60, 22, 11);
    fillOutlined(cr, palette::blue, 2.5);
}

// A shop row: the item's picture at x 88.5, its name from x 153 along the top, price and effect
// badges in the middle, the buy button at the right (x 410.5, y 38 from the row's bottom).
void shopRow(cairo_t* cr, int w, int h) {
    const Rgb card = rgb(112, 124, 214);
    roundedRect(cr, 4, 6, w - 6, h - 8, 24);
    fillFlat(cr, palette::outline, 0.2);
    roundedRect(cr, 2, 2, w - 6, h - 8, 24);
    fillOutlined(cr, card, 3);
    roundedRect(cr, 10, 8, w - 22, 12, 6);
    fillFlat(cr, palette::white, 0.18);
    // The item's slot (x 88.5) and the strip the effect badges sit on.
    roundedRect(cr, 26, 10, 106, h - 26, 18);
    fillFlat(cr, palette::white, 0.35);
    roundedRect(cr, 144, 46, 206, 56, 16);
    fillFlat(cr, palette::outline, 0.22);
}

void cashPicture(cairo_t* cr, int w, int h) { icon::coinPile(cr, w / 2.0, h / 2.0 + 2, h * 0.95, 3); }

}  // namespace

ASSETGEN_MODULE(ui_shop_marks) {
    //  path                          w      h      drawing
    add("menu/smallGold.png", 26, 26, [](cairo_t* cr, int w, int h) { coin(cr, w / 2.0, h / 2.0, w / 2.0 - 1.5); });
    add("menu/locked.png", kTile, kTile, lockedMark);
    add("menu/owned.png", kTile, kTile, ownedMark);
    add("menu/menuRemove.png", kTile, kTile, removeTile);
    add("menu/buttMore.png", kTile, kTile, moreTile);
    add("menu/food/white_square.png", kTile, kTile, whiteSquare);
    // Rows of the list shops are 114 apart.
    add("menu/food/bgFood.png", 460, 109, shopRow);
    add("menu/food/buyFood.png", 96, 50,
        [](cairo_t* cr, int w, int h) { wordButton(cr, w, h, palette::green, "BUY"); });
    add("menu/iconCash.png", 100, 90, cashPicture);
}
