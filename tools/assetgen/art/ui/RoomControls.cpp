// The room's own controls and signs: the arrows to the next room, the photo and decorate buttons,
// the action button of each room and the shop button (standing on the bottom shelf, anchored at
// their bottom edge), the room titles, the page bullets, the light over the room and the rug.
//   ui/buttLeft_mainmenu.png  ui/buttRight_mainmenu.png  ui/buttCamera.png  ui/buttWallpaper.png
//   ui/buttFridge.png  ui/buttMedic.png  ui/buttCloset.png  ui/buttGames.png  ui/buttShop.png
//   ui/room_kitchen.png  ui/room_medic.png  ui/room_bed.png  ui/room_family.png  ui/room_bath.png
//   ui/point1.png  ui/point2.png  ui/shade.png  ui/rug.png

#include "art/ui/UiIcons.h"
#include "art/ui/UiKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::ui;

// The room arrows stand at the screen's edges (x 30 and 450), clear of the pet.
void roomArrow(cairo_t* cr, int w, int h, int dir) {
    slab(cr, 3, 3, w - 6, h - 6, 18, palette::orange);
    icon::arrow(cr, w / 2.0 + dir * 1.5, (h - 5) / 2.0, w * 0.7, dir, palette::white);
}

void roundIconButton(cairo_t* cr, int w, int h, Rgb colour, void (*symbol)(cairo_t*, double, double, double)) {
    roundButton(cr, w, h, colour);
    symbol(cr, w / 2.0, (h - 4) / 2.0 + 1, w * 0.56);
}

struct RoomButton {
    const char* path;
    Rgb colour;
    void (*symbol)(cairo_t*, double, double, double);
};

const RoomButton kRoomButtons[] = {
    {"ui/buttFridge.png", palette::sky, icon::fridge},    {"ui/buttMedic.png", palette::mint, icon::cabinet},
    {"ui/buttCloset.png", palette::pink, icon::wardrobe}, {"ui/buttGames.png", palette::yellow, icon::gamepad},
    {"ui/buttShop.png", palette::green, icon::bag},
};

struct RoomTitle {
    const char* path;
    const char* word;
    Rgb colour;
};

const RoomTitle kRoomTitles[] = {
    {"ui/room_kitchen.png", "KITCHEN", palette::orange}, {"ui/room_medic.png", "MEDIC ROOM", palette::mint},
    {"ui/room_bed.png", "BEDROOM", palette::purple},     {"ui/room_family.png", "FAMILY ROOM", palette::pink},
    {"ui/room_bath.png", "BATHROOM", palette::sky},
};

void roomTitle(cairo_t* cr, int w, int h, const RoomTitle& title) {
    roundedRect(cr, 4, 6, w - 8, h - 8, (h - 8) / 2.0);
    fillFlat(cr, palette::outline, 0.2);
    roundedRect(cr, 3, 3, w - 8, h - 9, (h - 9) / 2.0);
    fillOutlined(cr, title.colour, 3);
    roundedRect(cr, 14, 7, w - 30, 9, 4.5);
    fillFlat(cr, palette::white, 0.35);
    for (double x : {20.0, w - 24.0}) {
        star(cr, x, h / 2.0 - 1, 7, 3, 5);
        fillFlat(cr, palette::white, 0.9);
    }
    label(cr, title.word, w / 2.0 - 1, h / 2.0 - 2, 24, w - 74);
}

void bullet(cairo_t* cr, int w, int h, bool on) {
    circle(cr, w / 2.0, h / 2.0, w / 2.0 - 1.5);
    fillOutlined(cr, on ? palette::yellow : rgb(236, 236, 240), 2);
    if (on) {
        circle(cr, w / 2.0 - 2, h / 2.0 - 2, w * 0.14);
        fillFlat(cr, palette::white, 0.8);
    }
}

// Warm light from the top left over the room, and a soft darkening towards the edges.
void roomLight(cairo_t* cr, int w, int h) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(w * 0.25, h * 0.1, 0, w * 0.25, h * 0.1, h * 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.96, 0.8, 0.22);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.96, 0.8, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_pattern_t* edge = cairo_pattern_create_radial(w / 2.0, h * 0.45, w * 0.45, w / 2.0, h * 0.45, h * 0.62);
    cairo_pattern_add_color_stop_rgba(edge, 0, 0.2, 0.12, 0.18, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1, 0.2, 0.12, 0.18, 0.22);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, edge);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
}

void rug(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0;
    ellipse(cr, cx + 2, cy + 4, w / 2.0 - 6, h / 2.0 - 6);
    fillFlat(cr, palette::outline, 0.18);
    ellipse(cr, cx, cy, w / 2.0 - 6, h / 2.0 - 8);
    fillOutlined(cr, rgb(150, 200, 240), 3);
    ellipse(cr, cx, cy, w / 2.0 - 22, h / 2.0 - 18);
    fillShaded(cr, rgb(255, 214, 226));
    ellipse(cr, cx, cy, w / 2.0 - 48, h / 2.0 - 30);
    stroke(cr, rgb(255, 250, 240), 5, 0.9);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        circle(cr, cx + std::cos(a) * (w / 2.0 - 14), cy + std::sin(a) * (h / 2.0 - 13), 3.5);
        fillFlat(cr, palette::white, 0.85);
    }
    heart(cr, cx - 70, cy + 2, 18);
    heart(cr, cx + 70, cy + 2, 18);
    fillFlat(cr, rgb(255, 150, 180), 0.9);
}

}  // namespace

ASSETGEN_MODULE(ui_room_controls) {
    //  path                          w    h    drawing
    add("ui/buttLeft_mainmenu.png", 56, 96, [](cairo_t* cr, int w, int h) { roomArrow(cr, w, h, -1); });
    add("ui/buttRight_mainmenu.png", 56, 96, [](cairo_t* cr, int w, int h) { roomArrow(cr, w, h, 1); });
    add("ui/buttCamera.png", 72, 72,
        [](cairo_t* cr, int w, int h) { roundIconButton(cr, w, h, palette::sky, icon::camera); });
    add("ui/buttWallpaper.png", 72, 72,
        [](cairo_t* cr, int w, int h) { roundIconButton(cr, w, h, palette::yellow, icon::roller); });
    // Room and shop buttons: bottom edge on the shelf at design y 54, words below at y 37.
    for (const RoomButton& button : kRoomButtons)
        add(button.path, 100, 100,
            [button](cairo_t* cr, int w, int h) { roundIconButton(cr, w, h, button.colour, button.symbol); });
    // Titles slide down to design y 695, between the top strip and the bullets at y 662.
    for (const RoomTitle& title : kRoomTitles)
        add(title.path, 250, 52, [title](cairo_t* cr, int w, int h) { roomTitle(cr, w, h, title); });
    add("ui/point1.png", 14, 14, [](cairo_t* cr, int w, int h) { bullet(cr, w, h, false); });
    add("ui/point2.png", 16, 16, [](cairo_t* cr, int w, int h) { bullet(cr, w, h, true); });
    add("ui/shade.png", 480, 800, roomLight);
    add("ui/rug.png", 320, 100, rug);
}
