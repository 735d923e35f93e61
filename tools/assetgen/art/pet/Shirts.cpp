// The pet's shirts, worn over the body:
//   shirt/shirt_1.png .. shirt/shirt_100.png   tinted shirts; style = cut ((s - 1) % 4: tee, tank,
//                        dress, ruffle) x neckline ((s - 1) / 4 % 5: crew, V, collar, turtleneck,
//                        bow) x pattern ((s - 1) / 20: stripes, dots, star, heart, pocket)
//   shirt/shirt_%d_ext.png                     the coloured pattern and neck trim

#include "art/pet/ClothShapes.h"
#include "art/pet/PetKit.h"

#include <string>

namespace {
using namespace art;
using namespace art::pet;

constexpr int kShirtStyles = 100;

// Splits a style from 1 to 100 so that each of the 4 x 5 x 5 combinations occurs once. Style 47
// gives 46 % 4 = 2, 46 / 4 % 5 = 1 and 46 / 20 = 2: a dress with a V neck and a star.
struct Shirt {
    int neck, cut, pattern;
    explicit Shirt(int style) : neck((style - 1) / 4 % 5), cut((style - 1) % 4), pattern((style - 1) / 20 % 5) {}
    double hem() const { return cut == 2 ? 80 : cut == 3 ? 50 : 56; }
    double flare() const { return cut == 2 ? 18 : 0; }
    Rgb colour() const { return accent(neck * 2 + pattern * 3 + cut); }
};

void bodyPath(cairo_t* cr, const Shirt& s) { garmentPath(cr, s.hem(), s.flare()); }

// Lists the body first, then the sleeves, then the ruffle, and fillUnion paints them in that
// order. The tank (cut 1) gets no sleeves. The Shirt is captured by copy, so the parts don't
// depend on the caller's object.
std::vector<PathFn> shirtParts(const Shirt& s) {
    std::vector<PathFn> parts = {[s](cairo_t* c) { bodyPath(c, s); }};
    if (s.cut != 1) {
        for (int side = -1; side <= 1; side += 2)
            parts.push_back([side, s](cairo_t* c) { sleevePath(c, side, s.cut == 3 ? 1.2 : 0); });
    }
    if (s.cut == 3) parts.push_back([s](cairo_t* c) { ruffleHem(c, s.hem(), 0, 8); });
    return parts;
}

// Traces the neckline around x = 1, the shirt's middle line. Only the turtleneck (3) is a closed
// shape that callers fill; the others are open lines to be stroked. Crew, collar and bow share the
// default curve, and what sets them apart is added by the callers.
void neckLine(cairo_t* cr, int neck) {
    switch (neck) {
    case 1:
        cairo_move_to(cr, 1 - 26, -34);
        cairo_line_to(cr, 1, -8);
        cairo_line_to(cr, 1 + 26, -34);
        break;
    case 3: roundedRect(cr, 1 - 32, -40, 64, 16, 7); break;
    default:
        cairo_move_to(cr, 1 - 28, -32);
        cairo_curve_to(cr, 1 - 14, -18, 1 + 14, -18, 1 + 28, -32);
        break;
    }
}

void drawShirt(cairo_t* cr, const Shirt& s) {
    fillUnion(cr, shirtParts(s), palette::white, 3);
    if (s.cut == 1) {  // tank top: arm holes
        // The tank has no sleeves to mark its sides, so grey curves stand for the arm openings,
        // mirrored by side = -1 and 1.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 1 + side * 36, -30);
            cairo_curve_to(cr, 1 + side * 38, -14, 1 + side * 46, -6, 1 + side * 50, -2);
        }
        strokeColour(cr, palette::midGrey, 2.5);
    }
    neckLine(cr, s.neck);
    if (s.neck == 3) {
        fillOutlined(cr, palette::white, 2.5);
    } else {
        strokeColour(cr, palette::midGrey, 3);
    }
    if (s.neck == 2) {  // collar flaps
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 1 + side * 2, -20);
            cairo_line_to(cr, 1 + side * 28, -36);
            cairo_line_to(cr, 1 + side * 24, -12);
            cairo_close_path(cr);
            fillOutlined(cr, palette::white, 2.5);
        }
    }
    // A fold line and the hem in grey.
    cairo_move_to(cr, 1 - 40, s.hem() - 10);
    cairo_curve_to(cr, 1 - 20, s.hem() - 6, 1 + 20, s.hem() - 6, 1 + 40, s.hem() - 10);
    strokeColour(cr, palette::lightGrey, 3);
}

// Paints the overlay in two stages: the pattern clipped to the body, then the neck trim without a
// clip.
void drawShirtExt(cairo_t* cr, const Shirt& s) {
    const Rgb c = s.colour(), c2 = accent(s.neck + s.pattern * 3 + 4);
    cairo_save(cr);
    // The clip uses the body alone, not shirtParts, which keeps the pattern from spreading over
    // sleeves and ruffle outside it.
    bodyPath(cr, s);
    cairo_clip(cr);
    switch (s.pattern) {
    case 0:
        // The hem decides how many stripes there are: a tee (56) gets five, from -6 to 58, and a
        // dress (80) gets six. The clip trims whatever passes the hem.
        for (double y = -6; y < s.hem() + 4; y += 16) {
            cairo_rectangle(cr, -90, y, 180, 6);
        }
        fillFlat(cr, c, 0.85);
        break;
    case 1:
        // Odd rows are shifted by 9, half the column distance of 18, which staggers the dots.
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 8; ++col) circle(cr, -62 + col * 18 + (row % 2) * 9, -16 + row * 14, 3.2);
        fillFlat(cr, c, 0.9);
        break;
    case 2: ornament(cr, 2, 1, 16, 40, c); break;
    case 3: ornament(cr, 3, 1, 14, 36, c); break;
    default:
        roundedRect(cr, 1 + 14, 0, 24, 22, 4);
        fillOutlined(cr, c, 2);
        for (int i = 0; i < 3; ++i) {
            circle(cr, 1, -2 + i * 16, 3);
            fillOutlined(cr, c2, 1.2);
        }
        break;
    }
    // The clip has to end here, since the neck trim may reach above or across the body's edge.
    cairo_restore(cr);
    if (s.neck == 4) {
        ornament(cr, 1, 1, -26, 30, c2);
    } else if (s.neck == 2) {
        circle(cr, 1, -12, 3);
        fillOutlined(cr, c2, 1.2);
    } else {
        // Retraces the line that drawShirt stroked in grey. The coloured stroke is 4 wide against
        // 3 there, so it covers the grey completely.
        neckLine(cr, s.neck);
        if (s.neck == 3)
            fillOutlined(cr, c2, 2.5);
        else
            strokeColour(cr, c2, 4);
    }
}

}  // namespace

ASSETGEN_MODULE(pet_shirts) {
    for (int style = 1; style <= kShirtStyles; ++style) {
        // Base and overlay take the same Shirt, size and centre, so the two pictures line up when
        // stacked.
        const Shirt shirt(style);
        const std::string name = "shirt/shirt_" + std::to_string(style);
        //   path                 w            h             centre in head space
        add(name + ".png", kClothWidth, kClothHeight, kClothCentre, [shirt](cairo_t* cr) { drawShirt(cr, shirt); });
        add(name + "_ext.png", kClothWidth, kClothHeight, kClothCentre,
            [shirt](cairo_t* cr) { drawShirtExt(cr, shirt); });
    }
}
