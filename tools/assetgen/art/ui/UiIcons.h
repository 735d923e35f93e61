#pragma once
// Small pictograms of the interface, each centred on (cx, cy) and about s pixels across: the need
// symbols, the room buttons' furniture, the shop's goods and the marks of the menus.

#include "art/kit/Paint.h"

namespace art::ui::icon {

void bottle(cairo_t* cr, double cx, double cy, double s, Rgb milk, Rgb cap);
void flask(cairo_t* cr, double cx, double cy, double s, Rgb liquid, int shape);
void bolt(cairo_t* cr, double cx, double cy, double s, Rgb colour);
void heartCross(cairo_t* cr, double cx, double cy, double s, Rgb colour);
void smiley(cairo_t* cr, double cx, double cy, double s, Rgb colour);
void camera(cairo_t* cr, double cx, double cy, double s);
void roller(cairo_t* cr, double cx, double cy, double s);
/// An arrow pointing left (dir -1) or right (dir 1).
void arrow(cairo_t* cr, double cx, double cy, double s, int dir, Rgb colour);
void fridge(cairo_t* cr, double cx, double cy, double s);
void cabinet(cairo_t* cr, double cx, double cy, double s);
void wardrobe(cairo_t* cr, double cx, double cy, double s);
void gamepad(cairo_t* cr, double cx, double cy, double s);
void bag(cairo_t* cr, double cx, double cy, double s);
void bucket(cairo_t* cr, double cx, double cy, double s, Rgb paint);
void paperRoll(cairo_t* cr, double cx, double cy, double s);
void floorTiles(cairo_t* cr, double cx, double cy, double s, bool patterned);
void lamp(cairo_t* cr, double cx, double cy, double s, Rgb shadeColour);
void showerHead(cairo_t* cr, double cx, double cy, double s, Rgb colour);
void soapBar(cairo_t* cr, double cx, double cy, double s, Rgb colour);
void trophy(cairo_t* cr, double cx, double cy, double s);
void photo(cairo_t* cr, double cx, double cy, double s);
void bigStar(cairo_t* cr, double cx, double cy, double s);
void padlock(cairo_t* cr, double cx, double cy, double s);
void check(cairo_t* cr, double cx, double cy, double s);
void cross(cairo_t* cr, double cx, double cy, double s, Rgb colour);
void plus(cairo_t* cr, double cx, double cy, double s, Rgb colour);
void coinPile(cairo_t* cr, double cx, double cy, double s, int coins);

}  // namespace art::ui::icon
