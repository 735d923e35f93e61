// The usable items of the bottom shelf and the lists: milk bottles, potions, and the lamp, soap
// and shower the game tints (drawn in white and greys, their "_ext" overlays in their own colours,
// each overlay the size of its item and laid over its centre).
//   menu/milk/menuCream.png .. menuDeluxe.png (8 flavours)
//   menu/potion/menuPotion_1.png .. menuPotion_10.png
//   menu/items/lamp.png  lamp_ext.png  menu/items/soap.png  soap_ext.png
//   menu/items/shower.png  shower_ext.png (also the bathroom's room button, dragged over the pet)
//
// Items stand on the shelf by their bottom edge (design y 54) and sit 13 below a tile's centre in
// the fridge, clear of the tile's header.

#include "art/ui/UiIcons.h"
#include "art/ui/UiKit.h"

#include <string>

namespace {
using namespace art;
using namespace art::ui;

struct Milk {
    const char* name;
    Rgb milk;
    Rgb cap;
};

const Milk kMilks[] = {
    {"Cream", rgb(255, 250, 236), rgb(150, 200, 250)},    {"Vanilla", rgb(255, 236, 170), rgb(255, 200, 90)},
    {"Chocolate", rgb(176, 118, 80), rgb(236, 120, 90)},  {"Strawberry", rgb(255, 170, 196), rgb(240, 90, 120)},
    {"Melon", rgb(186, 236, 150), rgb(110, 190, 90)},     {"Orange", rgb(255, 190, 110), rgb(255, 140, 60)},
    {"Vegetable", rgb(150, 200, 110), rgb(236, 130, 60)}, {"Deluxe", rgb(255, 230, 120), rgb(170, 130, 226)},
};

void milkBottle(cairo_t* cr, int w, int h, const Milk& milk, int index) {
    icon::bottle(cr, w / 2.0, h / 2.0 + 1, h * 0.96, milk.milk, milk.cap);
    // A round sticker on the bottle, the flavour's colour; stars for the deluxe one.
    double cx = w / 2.0 - 1, cy = h * 0.68;
    circle(cr, cx, cy, 11);
    fillOutlined(cr, shade(milk.cap, 0.3), 2);
    if (index == 7) {
        star(cr, cx, cy, 8, 3.5, 5);
        fillFlat(cr, palette::yellow);
    } else {
        heart(cr, cx, cy + 1, 11);
        fillFlat(cr, palette::white, 0.9);
    }
}

struct Potion {
    Rgb liquid;
    int shape;
};

// Small and large health, energizer, hungry potion, elixir; then five more for the wider range.
const Potion kPotions[] = {
    {rgb(255, 130, 150), 0}, {rgb(236, 70, 90), 3},   {rgb(255, 214, 60), 1}, {rgb(130, 210, 90), 2},
    {rgb(170, 120, 240), 0}, {rgb(90, 190, 240), 1},  {rgb(255, 160, 70), 2}, {rgb(80, 210, 190), 3},
    {rgb(250, 120, 210), 1}, {rgb(140, 150, 250), 2},
};

// The lamp: tinted shade and stand; the overlay gives the stand its wood and the bulb its glow.
void lampBody(cairo_t* cr, int w, int h) {
    double cx = w / 2.0;
    roundedRect(cr, cx - 5, 46, 10, h - 62, 4);
    fillOutlined(cr, palette::lightGrey, 3);
    ellipse(cr, cx, h - 12, 30, 9);
    fillOutlined(cr, palette::lightGrey, 3);
    cairo_move_to(cr, cx - 20, 6);
    cairo_line_to(cr, cx + 20, 6);
    cairo_line_to(cr, cx + 37, 52);
    cairo_line_to(cr, cx - 37, 52);
    cairo_close_path(cr);
    fillOutlined(cr, palette::white, 3);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 12 + i * 12, 10);
        cairo_line_to(cr, cx - 20 + i * 20, 48);
        stroke(cr, palette::lightGrey, 3);
    }
    cairo_move_to(cr, cx - 36, 50);
    cairo_line_to(cr, cx + 36, 50);
    stroke(cr, palette::midGrey, 3);
}

void lampOverlay(cairo_t* cr, int w, int h) {
    double cx = w / 2.0;
    ellipse(cr, cx, 60, 10, 7);
    fillOutlined(cr, palette::yellow, 2);
    roundedRect(cr, cx - 5, 64, 10, h - 80, 4);
    fillOutlined(cr, colours::wood, 3);
    ellipse(cr, cx, h - 12, 30, 9);
    fillOutlined(cr, colours::wood, 3);
    ellipse(cr, cx - 9, h - 15, 9, 3);
    fillFlat(cr, palette::white, 0.4);
    circle(cr, cx + 18, 72, 3);
    fillFlat(cr, colours::gold);
    cairo_move_to(cr, cx + 18, 52);
    cairo_line_to(cr, cx + 18, 70);
    stroke(cr, palette::outline, 1.5);
}

// The soap: a tinted bar with tinted foam; the overlay adds shine and coloured bubbles.
void soapBody(cairo_t* cr, int w, int h) {
    roundedRect(cr, 6, 24, w - 12, h - 30, 18);
    fillOutlined(cr, palette::white, 3);
    roundedRect(cr, 16, 30, w - 32, 16, 8);
    fillFlat(cr, palette::lightGrey);
    const double foam[][3] = {{22, 22, 12}, {44, 14, 10}, {66, 22, 13}};
    for (const auto& b : foam) {
        circle(cr, b[0], b[1], b[2]);
        fillOutlined(cr, palette::white, 2.5);
    }
}

void soapOverlay(cairo_t* cr, int w, int h) {
    roundedRect(cr, 18, 32, 30, 7, 3.5);
    fillFlat(cr, palette::white, 0.9);
    heart(cr, w / 2.0, h - 20, 20);
    fillFlat(cr, palette::pink, 0.8);
    const double shine[][3] = {{19, 19, 3.5}, {41, 11, 3}, {62, 18, 4}};
    for (const auto& b : shine) {
        circle(cr, b[0], b[1], b[2]);
        fillFlat(cr, palette::white);
    }
    circle(cr, w - 10, 10, 6);
    fillOutlined(cr, rgb(170, 220, 255), 2);
    twinkle(cr, w - 18, h - 18, 8, palette::white);
}

// The shower: tinted handle and head pointing down to the left; the overlay is the nozzle plate
// with its water holes and a few falling drops.
void showerBody(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, w - 20, h - 6);
    cairo_line_to(cr, w - 20, 44);
    cairo_curve_to(cr, w - 20, 10, w - 56, 8, w - 58, 36);
    stroke(cr, palette::outline, 16);
    cairo_move_to(cr, w - 20, h - 6);
    cairo_line_to(cr, w - 20, 44);
    cairo_curve_to(cr, w - 20, 10, w - 56, 8, w - 58, 36);
    stroke(cr, palette::lightGrey, 10);
    cairo_move_to(cr, w - 22, h - 40);
    cairo_line_to(cr, w - 22, 48);
    stroke(cr, palette::white, 3);
    cairo_move_to(cr, 6, 62);
    cairo_curve_to(cr, 6, 28, 52, 24, 58, 56);
    cairo_line_to(cr, 58, 62);
    cairo_close_path(cr);
    fillOutlined(cr, palette::white, 3);
    roundedRect(cr, 3, 60, 58, 10, 5);
    fillOutlined(cr, palette::midGrey, 3);
}

void showerOverlay(cairo_t* cr, int, int) {
    for (int i = 0; i < 5; ++i) {
        circle(cr, 10 + i * 11, 65, 2.2);
        fillFlat(cr, rgb(60, 120, 200));
    }
    const double drops[][2] = {{12, 80}, {26, 88}, {40, 82}, {54, 92}, {18, 100}, {34, 106}, {48, 110}};
    for (const auto& d : drops) {
        ellipse(cr, d[0], d[1], 2.6, 4.5);
        fillFlat(cr, rgb(110, 190, 250), 0.9);
    }
    ellipse(cr, 22, 42, 9, 4);
    fillFlat(cr, palette::white, 0.7);
}

}  // namespace

ASSETGEN_MODULE(ui_items) {
    for (int i = 0; i < 8; ++i) {
        const Milk& milk = kMilks[i];
        //  path                                                  w   h   drawing
        add(std::string("menu/milk/menu") + milk.name + ".png", 72, 96,
            [milk, i](cairo_t* cr, int w, int h) { milkBottle(cr, w, h, milk, i); });
    }
    for (int i = 0; i < 10; ++i) {
        Potion potion = kPotions[i];
        add("menu/potion/menuPotion_" + std::to_string(i + 1) + ".png", 80, 96, [potion](cairo_t* cr, int w, int h) {
            icon::flask(cr, w / 2.0, h / 2.0, h * 0.96, potion.liquid, potion.shape);
        });
    }
    // Overlay centres: lamp (40.5, 52.5), soap (46, 34), shower (37, 61.5) -- the items' centres.
    add("menu/items/lamp.png", 81, 105, lampBody);
    add("menu/items/lamp_ext.png", 81, 105, lampOverlay);
    add("menu/items/soap.png", 92, 68, soapBody);
    add("menu/items/soap_ext.png", 92, 68, soapOverlay);
    add("menu/items/shower.png", 74, 123, showerBody);
    add("menu/items/shower_ext.png", 74, 123, showerOverlay);
}
