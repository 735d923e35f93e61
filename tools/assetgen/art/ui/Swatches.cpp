// The colour and pattern tiles of the colour pages and the decorating pages. Colour pictures are
// one palette of 49 numbered colours: the colour pages show pictures 1, 15, 2, 3, 13, ... for the
// 40 tints in order, and the wall and floor colour pages show 26, 28 .. 48 and 27, 29 .. 49 for
// the room tints, so each picture shows the colour its item gives.
//   menu/color/color_1.png .. menu/color/color_49.png
//   menu/wall/wall_1.png .. wall_8.png     stripes, dots, hearts, stars, flowers, gingham,
//                                          chevrons, clouds
//   menu/floor/floor_1.png .. floor_6.png  checks, dots, diamonds, stars, hearts, stripes

#include "art/ui/UiKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::ui;

// In the unnamed namespace, so it is separate from the constant of the same name in ShopMarks.cpp;
// changing one leaves the other as it is.
constexpr int kTile = 140;

// The 40 tints in their order, and the picture number that shows each.
constexpr int kTintPicture[40] = {1,  15, 2,  3,  13, 11, 12, 14, 38, 39, 28, 20, 18, 19, 24, 22, 23, 25, 42, 43,
                                  16, 32, 35, 17, 4,  30, 5,  41, 8,  36, 37, 10, 26, 27, 44, 45, 46, 48, 49, 9};
// Paired with kTintPicture by index: entry 1 there is 15, so picture 15 shows entry 1 here, (217,
// 222, 224). Reorder both together. A missing entry would still compile and leave a zero-filled
// one at the end.
constexpr Rgb kTints[40] = {
    rgb(51, 51, 51),   rgb(217, 222, 224), rgb(255, 255, 255), rgb(255, 248, 186), rgb(253, 248, 0),
    rgb(255, 192, 2),  rgb(223, 186, 79),  rgb(227, 200, 154), rgb(209, 203, 22),  rgb(180, 189, 25),
    rgb(124, 208, 0),  rgb(112, 243, 87),  rgb(0, 78, 50),     rgb(1, 110, 62),    rgb(0, 154, 149),
    rgb(3, 40, 132),   rgb(0, 108, 179),   rgb(102, 207, 250), rgb(41, 197, 255),  rgb(36, 178, 255),
    rgb(94, 8, 153),   rgb(152, 38, 253),  rgb(106, 116, 171), rgb(255, 12, 247),  rgb(248, 136, 231),
    rgb(255, 74, 139), rgb(239, 7, 108),   rgb(240, 45, 23),   rgb(243, 9, 40),    rgb(199, 21, 19),
    rgb(164, 13, 25),  rgb(254, 78, 8),    rgb(255, 153, 14),  rgb(255, 109, 4),   rgb(225, 109, 0),
    rgb(159, 67, 8),   rgb(255, 153, 139), rgb(139, 122, 95),  rgb(122, 99, 78),   rgb(81, 42, 2)};

// Room tints whose pictures are not among the 40, and three spare numbers.
struct Extra {
    int picture;
    Rgb colour;
};
// These nine numbers are exactly those of 1 to 49 that kTintPicture lacks, so together the tables
// cover each picture once.
constexpr Extra kExtras[] = {
    {34, rgb(158, 142, 255)}, {40, rgb(255, 85, 19)},  {29, rgb(98, 195, 0)},
    {31, rgb(241, 41, 104)},  {33, rgb(123, 36, 228)}, {47, rgb(255, 109, 104)},
    {6, rgb(255, 236, 140)},  {7, rgb(200, 160, 255)}, {21, rgb(120, 220, 200)},
};

// Searches the tables backwards, from picture number to colour: 13 is found at index 4 of
// kTintPicture and gives kTints[4], (253, 248, 0). A number in neither table gives white, which
// looks just like picture 2, so a gap would not stand out.
Rgb pictureColour(int n) {
    for (int i = 0; i < 40; ++i)
        if (kTintPicture[i] == n) return kTints[i];
    for (const Extra& extra : kExtras)
        if (extra.picture == n) return extra.colour;
    return palette::white;
}

void swatch(cairo_t* cr, int w, int h, Rgb colour) {
    tileCard(cr, w, h, rgb(176, 166, 196));
    double cx = (w - 3) / 2.0, cy = (kTileHeader + h - 14) / 2.0;
    // A paint blob with drips.
    cairo_new_sub_path(cr);
    // The drips' centres lie about 39.7 and 38.4 from the middle, just outside the radius of 36,
    // so both small circles straddle the blob's edge and join it.
    cairo_arc(cr, cx, cy, 36, 0, 2 * M_PI);
    cairo_close_path(cr);
    circle(cr, cx - 26, cy + 30, 8);
    circle(cr, cx + 30, cy + 24, 6);
    // Blob and drips are filled as one path; under the even-odd rule their overlaps would become
    // holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillOutlined(cr, colour, 3);
    ellipse(cr, cx - 13, cy - 16, 11, 6);
    fillFlat(cr, palette::white, 0.5);
}

// Pattern thumbnails: the room's paper in miniature on a soft ground.
void clipPicture(cairo_t* cr, int w, int h) {
    // The window runs from x 10 to w - 13 and from the header down to h - 14. A clip can only
    // shrink until cairo_restore, so callers must call cairo_save first.
    roundedRect(cr, 10, kTileHeader, w - 23, h - 24 - (kTileHeader - 10), 0);
    cairo_clip(cr);
}

// The loops only collect shapes into one path, which is painted once after them, so overlapping
// shapes do not build up a stronger tint. kind counts from 0.
void wallThumb(cairo_t* cr, int w, int h, int kind) {
    tileCard(cr, w, h, rgb(120, 180, 236));
    cairo_save(cr);
    clipPicture(cr, w, h);
    cairo_rectangle(cr, 0, 0, w, h);
    fillFlat(cr, rgb(176, 214, 246));
    const double step = 24;
    for (int row = 0; row < 5; ++row)
        for (int col = -1; col < 7; ++col) {
            // Odd rows shift by half a step, 12. Columns run from -1 to 6 so that shifted rows
            // still reach both sides of the window.
            double x = col * step + (row % 2) * step / 2, y = kTileHeader + 10 + row * step;
            switch (kind) {
            case 0: cairo_rectangle(cr, col * step * 1.0, 0, 12, h); break;
            case 1: circle(cr, x, y, 5); break;
            case 2: heart(cr, x, y, 12); break;
            case 3: star(cr, x, y, 8, 3.5, 5); break;
            case 4:
                // Petals of radius 4 stand 5 from the centre: neighbours overlap, but a small gap
                // stays open in the middle and shows the ground as the flower's eye.
                for (int p = 0; p < 5; ++p) {
                    double a = p * 2 * M_PI / 5;
                    circle(cr, x + 5 * std::cos(a), y + 5 * std::sin(a), 4);
                }
                break;
            case 5:
                // Each column band is added once per row and each row band once per column. This
                // relies on cairo's default winding rule: under even-odd, a row band added eight
                // times would cancel out.
                cairo_rectangle(cr, col * step, 0, step / 2, h);
                cairo_rectangle(cr, 0, kTileHeader + row * step, w, step / 2);
                break;
            case 6:
                // Uses col * step instead of x, so odd rows are not shifted; each peak ends where
                // the next begins, giving an unbroken zigzag.
                cairo_move_to(cr, col * step, y);
                cairo_line_to(cr, col * step + step / 2, y - 8);
                cairo_line_to(cr, col * step + step, y);
                break;
            default:
                if ((row + col) % 2 == 0) {
                    roundedRect(cr, x - 12, y - 2, 26, 10, 5);
                    circle(cr, x - 2, y - 2, 7);
                }
                break;
            }
        }
    // The zigzags are open lines, and filling them would give a row of triangles, so this kind
    // alone is stroked.
    if (kind == 6) {
        stroke(cr, palette::white, 4, 0.7);
    } else {
        fillFlat(cr,
                 kind == 2   ? rgb(255, 140, 180)
                 : kind == 3 ? rgb(255, 230, 110)
                             : palette::white,
                 kind == 5 ? 0.35 : 0.75);
    }
    // The chair rail along the bottom.
    cairo_rectangle(cr, 0, h - 30, w, 16);
    // The rail covers y 110 to 126, ending right at the window's bottom edge. It is opaque and
    // comes after the pattern, which it hides there.
    fillFlat(cr, palette::white);
    cairo_move_to(cr, 0, h - 30);
    cairo_line_to(cr, w, h - 30);
    stroke(cr, palette::midGrey, 2);
    cairo_restore(cr);
}

void floorThumb(cairo_t* cr, int w, int h, int kind) {
    tileCard(cr, w, h, rgb(206, 150, 110));
    cairo_save(cr);
    clipPicture(cr, w, h);
    cairo_rectangle(cr, 0, 0, w, h);
    fillFlat(cr, rgb(236, 200, 160));
    const double top = kTileHeader, bottom = h - 14;
    // Rows in perspective: narrower and closer together towards the back.
    for (int row = 0; row < 5; ++row) {
        // Row edges follow n * (n + 3) / 40: 0, 4, 10, 18, 28 and 40 fortieths of the height, so
        // rows grow from 4 to 12 fortieths. The 40 is 5 * 8 and belongs to five rows; six would
        // need 54.
        double y0 = top + (bottom - top) * row * (row + 3) / 40.0;
        // The same formula for row + 1, so rows meet without a gap.
        double y1 = top + (bottom - top) * (row + 1) * (row + 4) / 40.0;
        double cell = 16 + row * 5;
        for (int col = -4; col < 6; ++col) {
            // Column 0 is centred on the tile's middle in each row. Even the narrowest cells, 16
            // wide, reach from x -2 to 158, past both sides of the window.
            double x = w / 2.0 + (col - 0.5) * cell, cx = x + cell / 2, cy = (y0 + y1) / 2;
            switch (kind) {
            case 0:
                // Comparing with 0 matters: for negative columns % 2 can give -1, so a test for 1
                // would miss some odd cells.
                if ((row + col) % 2 == 0) cairo_rectangle(cr, x, y0, cell, y1 - y0);
                break;
            case 1: circle(cr, cx, cy, cell * 0.18); break;
            case 2:
                cairo_move_to(cr, cx, y0);
                cairo_line_to(cr, x + cell, cy);
                cairo_line_to(cr, cx, y1);
                cairo_line_to(cr, x, cy);
                cairo_close_path(cr);
                break;
            case 3:
                if ((row + col) % 2 == 0) star(cr, cx, cy, cell * 0.28, cell * 0.12, 5);
                break;
            case 4:
                if ((row + col) % 2 == 0) heart(cr, cx, cy, cell * 0.5);
                break;
            default:
                // Cells widen by 5 per row while column 0 stays centred, so the stripes spread
                // towards the front in steps.
                if (col % 2 == 0) cairo_rectangle(cr, x, y0, cell, y1 - y0);
                break;
            }
        }
    }
    Rgb mark = kind == 4 ? rgb(255, 150, 180) : kind == 3 ? rgb(255, 230, 110) : palette::white;
    // Checks and stripes get the fainter 0.4, the separate motifs 0.8.
    fillFlat(cr, mark, kind == 0 || kind == 5 ? 0.4 : 0.8);
    cairo_restore(cr);
}

}  // namespace

ASSETGEN_MODULE(ui_swatches) {
    //  path                                              w      h      drawing
    for (int n = 1; n <= 49; ++n) {
        // Looked up here and captured by value, so the drawing does not depend on the loop's
        // variables still existing.
        Rgb colour = pictureColour(n);
        add("menu/color/color_" + std::to_string(n) + ".png", kTile, kTile,
            [colour](cairo_t* cr, int w, int h) { swatch(cr, w, h, colour); });
    }
    // File numbers start at 1 and kinds at 0: wall_6.png is kind 5, gingham. A ninth file would
    // fall into the switch's default and repeat the clouds.
    for (int i = 0; i < 8; ++i)
        add("menu/wall/wall_" + std::to_string(i + 1) + ".png", kTile, kTile,
            [i](cairo_t* cr, int w, int h) { wallThumb(cr, w, h, i); });
    // Likewise, a seventh floor would repeat the stripes until floorThumb gets a case for it.
    for (int i = 0; i < 6; ++i)
        add("menu/floor/floor_" + std::to_string(i + 1) + ".png", kTile, kTile,
            [i](cairo_t* cr, int w, int h) { floorThumb(cr, w, h, i); });
}
