// The pet's tops, worn over the shirt:
//   top/top_1.png .. top/top_60.png   tinted tops; style = type ((s - 1) % 6: vest, jacket,
//                                     dungarees, poncho, scarf, cardigan) x variant ((s - 1) / 6:
//                                     length, width and trim)
//   top/top_%d_ext.png                coloured trims, buttons, pockets, stripes and badges

#include "art/pet/ClothShapes.h"
#include "art/pet/PetKit.h"

#include <string>

namespace {
using namespace art;
using namespace art::pet;

constexpr int kTopStyles = 60;

struct Top {
    int type, variant;
    // Styles count from 1, so they are shifted to 0 before the split. Style 8 gives 7 % 6 = 1 and
    // 7 / 6 = 1, a jacket in variant 1; styles 1 to 60 cover types 0 to 5 with variants 0 to 9.
    explicit Top(int style) : type((style - 1) % 6), variant((style - 1) / 6) {}
    // The hem's y cycles through 50, 58 and 66 while opening() alternates between 6 and 14, so
    // panel shapes repeat after six variants; variants 0 and 6 differ by trim and accent number
    // instead.
    double length() const { return 50 + (variant % 3) * 8; }
    double opening() const { return variant % 2 ? 14 : 6; }
    // Types start three accents apart, so their ranges overlap: vest variant 3 and jacket variant
    // 0 both ask for accent 3.
    Rgb colour() const { return accent(type * 3 + variant); }
    Rgb second() const { return accent(type * 3 + variant + 4); }
};

// One front panel of an open garment (left side; the right one is mirrored).
void panelPath(cairo_t* cr, int side, const Top& t) {
    // The points run from the neck down the outer side, along the hem and back up the opening.
    // Style 8 has its hem at y 58 outside and 60 inside, with the inner edge at x 1 - 14 = -13,
    // where drawTopExt lays the left trim.
    std::vector<Point> p = {
        {-30, -36}, {-46, -6}, {-58, 28}, {-56, t.length()}, {1 - t.opening(), t.length() + 2}, {1 - t.opening(), -10},
        {-12, -26}};
    if (side > 0)
        for (auto& q : p) q = mirrorX(q);
    // Starting a sub-path drops the current point, so the first cairo_line_to acts as a move and
    // the panel is not joined to whatever was added before it.
    cairo_new_sub_path(cr);
    for (const auto& q : p) cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
}

// Each part only adds its path, without painting. That lets drawTop fill the parts as one union
// and drawTopExt clip to the same silhouette, so a shape changed here moves both pictures
// together. The parts hold t by value and so outlive the caller's Top.
std::vector<PathFn> topParts(const Top& t) {
    std::vector<PathFn> parts;
    switch (t.type) {
    case 0:  // vest
    case 1:  // jacket
    case 5:  // cardigan
        for (int side = -1; side <= 1; side += 2) {
            parts.push_back([side, t](cairo_t* c) { panelPath(c, side, t); });
            if (t.type != 0) parts.push_back([side, t](cairo_t* c) { sleevePath(c, side, t.type == 1 ? 1.4 : 0.6); });
        }
        break;
    case 2:  // dungarees: bib, straps and shorts
        // The bib ends at y 36 and the shorts begin at y 30, an overlap that leaves no gap at the
        // waist. The dungarees ignore length(), so their variants differ only in the coloured
        // layer.
        parts.push_back([t](cairo_t* c) { roundedRect(c, 1 - 26, -8, 52, 44, 6); });
        parts.push_back([t](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 1 - 56, 30);
            cairo_line_to(c, 1 + 56, 30);
            cairo_curve_to(c, 1 + 64, 50, 1 + 62, 66, 1 + 54, 78);
            cairo_line_to(c, 1 + 8, 80);
            cairo_line_to(c, 1, 70);
            cairo_line_to(c, 1 - 8, 80);
            cairo_line_to(c, 1 - 54, 78);
            cairo_curve_to(c, 1 - 62, 66, 1 - 64, 50, 1 - 56, 30);
            cairo_close_path(c);
        });
        for (int side = -1; side <= 1; side += 2)
            parts.push_back([side](cairo_t* c) { capsule(c, 1 + side * 20, -4, 1 + side * 34, -34, 5); });
        break;
    case 3:  // poncho
        parts.push_back([t](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 1 - 30, -36);
            cairo_line_to(c, 1 + 30, -36);
            cairo_curve_to(c, 1 + 56, -10, 1 + 72, 20, 1 + 76, t.length() - 6);
            // The hem falls from length() - 6 at the sides to length() + 6 in the middle; the
            // fringe in drawTop repeats this slope and must change with it.
            cairo_line_to(c, 1, t.length() + 6);
            cairo_line_to(c, 1 - 76, t.length() - 6);
            cairo_curve_to(c, 1 - 72, 20, 1 - 56, -10, 1 - 30, -36);
            cairo_close_path(c);
        });
        break;
    default:  // scarf: a wrap round the neck and a hanging end
        parts.push_back([](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 1 - 50, -30);
            cairo_curve_to(c, 1 - 20, -14, 1 + 20, -14, 1 + 50, -30);
            cairo_curve_to(c, 1 + 54, -16, 1 + 50, -4, 1 + 44, 0);
            cairo_curve_to(c, 1 + 20, 12, 1 - 20, 12, 1 - 44, 0);
            cairo_curve_to(c, 1 - 50, -4, 1 - 54, -16, 1 - 50, -30);
            cairo_close_path(c);
        });
        parts.push_back([t](cairo_t* c) {
            cairo_new_sub_path(c);
            // Odd variants hang the end on the left, even ones on the right. It starts at y 0 to
            // 2, behind the wrap's lower edge, so the two parts overlap.
            double x = t.variant % 2 ? -34 : 14;
            cairo_move_to(c, 1 + x, 0);
            cairo_line_to(c, 1 + x + 20, 2);
            cairo_line_to(c, 1 + x + 24, 38 + (t.variant % 3) * 8);
            cairo_line_to(c, 1 + x + 2, 40 + (t.variant % 3) * 8);
            cairo_close_path(c);
        });
        break;
    }
    return parts;
}

void drawTop(cairo_t* cr, const Top& t) {
    fillUnion(cr, topParts(t), palette::white, 3);
    if (t.type == 3) {  // fringe
        for (double x = -70; x <= 72; x += 10) {
            // This is the poncho's hem line again: length() + 6 at x 0, dropping by 12 over 76
            // units to either side, so each 8-unit strand starts on the edge.
            double y = t.length() - 6 + 12 * (1 - std::abs(x) / 76);
            cairo_move_to(cr, 1 + x, y);
            cairo_line_to(cr, 1 + x, y + 8);
        }
        strokeOutline(cr, 4);
        cairo_move_to(cr, 1 - 26, -30);
        cairo_curve_to(cr, 1 - 10, -18, 1 + 10, -18, 1 + 26, -30);
        strokeColour(cr, palette::midGrey, 3);
    }
    if (t.type == 5) {  // knit ribs along the hem
        for (int side = -1; side <= 1; side += 2) {
            for (double x = 8; x < 54; x += 8) {
                cairo_move_to(cr, 1 + side * x, t.length() - 8);
                cairo_line_to(cr, 1 + side * x, t.length() + 1);
            }
        }
        strokeColour(cr, palette::midGrey, 2);
    }
}

void drawTopExt(cairo_t* cr, const Top& t) {
    const Rgb c = t.colour(), c2 = t.second();
    // Clips to the garment while inside() paints. A cairo clip can only shrink, so the save and
    // restore are what free later drawing from it; cairo_clip also uses up the path, so inside()
    // starts with an empty one.
    auto clipped = [&](auto inside) {
        cairo_save(cr);
        for (const auto& part : topParts(t)) part(cr);
        cairo_clip(cr);
        inside();
        cairo_restore(cr);
    };
    switch (t.type) {
    case 0:
    case 1:
    case 5:
        // Trim along the opening and buttons or pockets.
        for (int side = -1; side <= 1; side += 2) {
            // The trim is stroked twice, 8 wide in the outline colour and then 5 wide in the
            // accent, which leaves a 1.5 rim on each side. The path is built again for the second
            // stroke.
            cairo_move_to(cr, 1 + side * t.opening(), -10);
            cairo_line_to(cr, 1 + side * t.opening(), t.length() + 1);
        }
        strokeOutline(cr, 8);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 1 + side * t.opening(), -10);
            cairo_line_to(cr, 1 + side * t.opening(), t.length() + 1);
        }
        strokeColour(cr, c, 5);
        // Cardigans take the buttons in every variant, so the branches below serve vests and
        // jackets: pockets for variants 2 and 6, an ornament for 3 and 7, a hem band for 0, 4 and
        // 8.
        if (t.variant % 4 == 1 || t.type == 5) {
            for (int i = 0; i < 3; ++i) {
                circle(cr, 1 - t.opening() - 8, 6 + i * 15, 3.5);
                fillOutlined(cr, c2, 1.5);
            }
        } else if (t.variant % 4 == 2) {
            for (int side = -1; side <= 1; side += 2) {
                roundedRect(cr, 1 + side * 36 - 10, t.length() - 26, 20, 16, 3);
                fillOutlined(cr, c2, 2);
            }
        } else if (t.variant % 4 == 3) {
            ornament(cr, (t.variant / 4) % 4, -30, 4, 20, c2);
        } else {
            clipped([&] {
                // The band is wider than the garment on purpose; the clip cuts its ends to the
                // silhouette.
                cairo_rectangle(cr, -90, t.length() - 8, 180, 8);
                fillFlat(cr, c2);
            });
        }
        break;
    case 2:
        for (int side = -1; side <= 1; side += 2) {
            circle(cr, 1 + side * 20, -2, 4.5);
            fillOutlined(cr, c, 1.5);
        }
        roundedRect(cr, 1 - 14, 6, 28, 18, 4);
        fillOutlined(cr, c2, 2);
        // Odd variants 1 to 9 pick ornaments 0 to 4, placed at (1, 15), the centre of the pocket
        // drawn just before.
        if (t.variant % 2) ornament(cr, t.variant / 2, 1, 15, 14, c);
        break;
    case 3:
        clipped([&] {
            for (int i = 0; i < 3; ++i) {
                double y = 6 + i * 14 + (t.variant % 3) * 3;
                cairo_move_to(cr, -90, y + 10);
                // The zigzag starts low at x -90 and moves 15 units a step, high on even k and low
                // on odd k, ending at x 90. Both ends lie outside the poncho and are clipped away.
                for (int k = 0; k < 12; ++k) cairo_line_to(cr, -90 + (k + 1) * 15, y + (k % 2 ? 10 : 0));
                strokeColour(cr, i == 1 ? c2 : c, 4);
            }
        });
        break;
    default:
        clipped([&] {
            for (double x = -60; x < 60; x += 14) {
                cairo_rectangle(cr, 1 + x, -50, 6, 100);
            }
            fillFlat(cr, c, 0.9);
        });
        break;
    }
}

}  // namespace

ASSETGEN_MODULE(pet_tops) {
    for (int style = 1; style <= kTopStyles; ++style) {
        const Top top(style);
        const std::string name = "top/top_" + std::to_string(style);
        //   path                 w            h             centre in head space
        add(name + ".png", kClothWidth, kClothHeight, kClothCentre, [top](cairo_t* cr) { drawTop(cr, top); });
        // Both layers share one size and centre, so the coloured details land on the tinted top
        // when the pictures are stacked.
        add(name + "_ext.png", kClothWidth, kClothHeight, kClothCentre, [top](cairo_t* cr) { drawTopExt(cr, top); });
    }
}
