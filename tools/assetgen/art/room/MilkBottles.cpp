// The feeding bottles held to the pet's mouth: hung by their top edge at (237, 340), so the teat
// at the top of the picture meets the mouth (y 325) and the bottle rests on the pet's chest.
//   milk/milkCream.png  milk/milkVanilla.png  milk/milkChocolate.png  milk/milkStrawberry.png
//   milk/milkMelon.png  milk/milkOrange.png  milk/milkVegetable.png  milk/milkDeluxe.png

#include "art/room/RoomKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::room;

// Draws eight 64 x 120 feeding bottles that share one shape and differ only in the colours and
// small picture taken from their row of the flavour table. The module at the end walks the table
// and registers one drawing per row. That drawing hands its row to bottle(), which paints teat,
// glass, milk and collar from back to front and calls mark() for the picture at a centre it works
// out itself.
enum class Mark { Drop, Flower, Bar, Berry, Melon, Slice, Carrot, Star };

struct Flavour {
    // Goes into the file path unchanged, so Cream becomes milk/milkCream.png; a change of spelling
    // or case renames the picture.
    const char* name;
    Rgb milk;
    Rgb collar;
    Mark mark;
};

// One row per bottle: the milk's colour, the screw collar and the picture on the bottle.
const Flavour kFlavours[] = {
    {"Cream", rgb(255, 250, 236), rgb(150, 200, 250), Mark::Drop},
    {"Vanilla", rgb(255, 240, 180), rgb(255, 200, 90), Mark::Flower},
    {"Chocolate", rgb(176, 118, 80), rgb(236, 120, 90), Mark::Bar},
    {"Strawberry", rgb(255, 176, 200), rgb(240, 90, 120), Mark::Berry},
    {"Melon", rgb(190, 236, 160), rgb(110, 190, 90), Mark::Melon},
    {"Orange", rgb(255, 196, 110), rgb(255, 140, 40), Mark::Slice},
    {"Vegetable", rgb(160, 210, 110), rgb(90, 160, 70), Mark::Carrot},
    {"Deluxe", rgb(255, 226, 150), rgb(170, 110, 220), Mark::Star},
};

// Keeps within about 12 pixels of (cx, cy). The switch has no default, so a new enumerator without
// its own case leaves its bottle without a picture.
void mark(cairo_t* cr, Mark kind, double cx, double cy) {
    switch (kind) {
    case Mark::Drop:
        cairo_move_to(cr, cx, cy - 9);
        cairo_curve_to(cr, cx + 9, cy + 2, cx + 6, cy + 8, cx, cy + 8);
        cairo_curve_to(cr, cx - 6, cy + 8, cx - 9, cy + 2, cx, cy - 9);
        fillOutlined(cr, palette::white, 1.5);
        break;
    case Mark::Flower:
        // 1.2566 radians is a fifth of a turn. The petals stop 1 pixel short of the middle, a gap
        // the yellow disc then covers.
        for (int p = 0; p < 5; ++p) circle(cr, cx + 5 * std::cos(p * 1.2566), cy + 5 * std::sin(p * 1.2566), 4);
        fillOutlined(cr, palette::white, 1.2);
        circle(cr, cx, cy, 3);
        fillFlat(cr, palette::yellow);
        break;
    case Mark::Bar:
        roundedRect(cr, cx - 9, cy - 7, 18, 14, 2);
        fillOutlined(cr, rgb(120, 72, 44), 1.5);
        cairo_move_to(cr, cx, cy - 7);
        cairo_line_to(cr, cx, cy + 7);
        cairo_move_to(cr, cx - 9, cy);
        cairo_line_to(cr, cx + 9, cy);
        strokeColour(cr, rgb(90, 52, 30), 1.2);
        break;
    case Mark::Berry:
        cairo_move_to(cr, cx, cy + 9);
        cairo_curve_to(cr, cx - 11, cy, cx - 8, cy - 7, cx, cy - 6);
        cairo_curve_to(cr, cx + 8, cy - 7, cx + 11, cy, cx, cy + 9);
        fillOutlined(cr, palette::red, 1.5);
        star(cr, cx, cy - 7, 5, 2, 5);
        fillFlat(cr, palette::green);
        break;
    case Mark::Melon:
        cairo_arc(cr, cx, cy - 3, 9, 0, M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(250, 180, 110), 1.5);
        // Traced again but left open, so the green rind follows the curve and not the flat cut on
        // top.
        cairo_arc(cr, cx, cy - 3, 9, 0, M_PI);
        strokeColour(cr, palette::green, 2.5);
        break;
    case Mark::Slice:
        circle(cr, cx, cy, 8);
        fillOutlined(cr, palette::orange, 1.5);
        for (int s = 0; s < 6; ++s) {
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + 6 * std::cos(s * M_PI / 3), cy + 6 * std::sin(s * M_PI / 3));
        }
        strokeColour(cr, palette::cream, 1.2);
        break;
    case Mark::Carrot:
        cairo_move_to(cr, cx - 5, cy - 5);
        cairo_line_to(cr, cx + 5, cy - 5);
        cairo_line_to(cr, cx, cy + 10);
        cairo_close_path(cr);
        fillOutlined(cr, palette::orange, 1.5);
        ellipse(cr, cx - 3, cy - 8, 2.5, 4);
        ellipse(cr, cx + 3, cy - 8, 2.5, 4);
        fillFlat(cr, palette::green);
        break;
    case Mark::Star:
        star(cr, cx, cy, 10, 4.5, 5);
        fillOutlined(cr, palette::yellow, 1.5);
        break;
    }
}

void bottle(cairo_t* cr, int w, int h, const Flavour& flavour) {
    const double cx = w / 2.0;
    // Teat.
    cairo_move_to(cr, cx - 13, 30);
    cairo_curve_to(cr, cx - 12, 18, cx - 6, 16, cx - 5, 9);
    cairo_curve_to(cr, cx - 5, 1, cx + 5, 1, cx + 5, 9);
    cairo_curve_to(cr, cx + 6, 16, cx + 12, 18, cx + 13, 30);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(255, 214, 160), 2.5);
    // Glass body with the milk inside.
    const double top = 38, bottom = h - 3, left = 7, right = w - 7;
    roundedRect(cr, left, top, right - left, bottom - top, 14);
    fillFlat(cr, rgb(236, 246, 255), 0.9);
    // The clip gives the milk's plain rectangle the rounded corners of the glass. Without the
    // restore it would also cut off the collar and the outer half of the outline.
    cairo_save(cr);
    roundedRect(cr, left, top, right - left, bottom - top, 14);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top + 20, w, h);
    fillShaded(cr, flavour.milk);
    cairo_restore(cr);
    // For a height of 120 the lines fall at y 54, 68, 82 and 96.
    for (double y = top + 16; y < bottom - 10; y += 14) {
        cairo_move_to(cr, right - 14, y);
        cairo_line_to(cr, right - 6, y);
        strokeColour(cr, rgb(120, 150, 190), 1.5, 0.7);
    }
    // At width 64 this is x 30, about midway between the shine, which ends at 18, and the
    // measuring lines, which start at 43.
    mark(cr, flavour.mark, cx - 2, (top + bottom) / 2 + 8);
    roundedRect(cr, left + 5, top + 8, 6, bottom - top - 24, 3);
    fillFlat(cr, palette::white, 0.6);
    roundedRect(cr, left, top, right - left, bottom - top, 14);
    strokeOutline(cr, 3);
    // Screw collar over the top of the glass.
    roundedRect(cr, cx - 19, 26, 38, 16, 5);
    // Covers y 26 to 42, hiding the teat's base at 30 and the top edge of the glass at 38, so it
    // must come after both.
    fillOutlined(cr, flavour.collar, 2.5);
    highlight(cr, cx - 19, 26, 38, 16);
}

}  // namespace

// Each drawing keeps a reference to its row, not a copy. That holds because kFlavours lives as
// long as the program; a table local to this block would leave the references dangling.
ASSETGEN_MODULE(room_milk_bottles) {
    //  path                                     width  height  drawing
    for (const Flavour& flavour : kFlavours)
        add(std::string("milk/milk") + flavour.name + ".png", 64, 120,
            [&flavour](cairo_t* cr, int w, int h) { bottle(cr, w, h, flavour); });
}
