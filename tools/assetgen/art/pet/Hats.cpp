// The pet's hats and the hair masks cut to them:
//   hat/hat_1.png .. hat/hat_60.png            tinted hats; style = type ((s - 1) % 10: beanie,
//                                              cap, top hat, sun hat, cone, beret, bucket hat,
//                                              eared hood, crown, bowler) x variant ((s - 1) / 10:
//                                              height and trim)
//   hat/hat_1_ext.png .. hat/hat_60_ext.png    coloured bands, pompoms, stars, flowers, bows, dots
//   hair_mask/hair_mask_1.png .. _60.png       white where hair shows under that hat, clear above
//                                              its rim (and outside the opening of the hood)

#include "art/pet/HairShapes.h"
#include "art/pet/PetKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::pet;

// Also bounds the lookups in Hat: ten types times six variants make 60 styles, and the variant
// tables have six entries, so raising this number means extending them too.
constexpr int kHatStyles = 60;

// Splits a style from 1 to 60 into a type (0..9) and a variant (0..5), which the methods below use
// as table indexes. Style 27 gives 26 % 10 = 6 and 26 / 10 = 2: a bucket hat with height factor
// 1.15 and brim factor 0.9.
struct Hat {
    int type, variant;
    explicit Hat(int style) : type((style - 1) % 10), variant((style - 1) / 10) {}
    double height() const {
        static const double factors[] = {1.0, 0.85, 1.15, 0.95, 1.1, 0.9};
        return factors[variant];
    }
    // Height of the hat's lower edge above the head anchor.
    double rim() const {
        // The hood (type 7) has 0 here because shapeOf places it by fixed coordinates and drawMask
        // cuts its hair by the face opening instead of a rim.
        static const double rims[] = {118, 124, 140, 130, 138, 136, 122, 0, 150, 128};
        return rims[type];
    }
    double brim() const {
        static const double factors[] = {1.0, 1.12, 0.9, 1.2, 0.95, 1.06};
        return factors[variant];
    }
    Rgb colour() const { return accent(type + variant * 4); }
    // Five entries past colour() in a cycle of nine, so the two never pick the same entry. Style
    // 27 asks for 14 and 19, which wrap to 5 (purple) and 1 (sky).
    Rgb second() const { return accent(type + variant * 4 + 5); }
};

// Adds the upper half of an ellipse with its flat base at rimY. With y growing downwards, the arc
// from pi to 2 pi runs from the left end over the top to the right. The scale is undone before any
// stroke, so outlines keep an even width although rx and ry differ.
void domePath(cairo_t* cr, double rimY, double rx, double ry) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, rimY);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

// The parts of a hat's body in drawing coordinates; the band is the strip the ext colours.
struct HatShape {
    // Painted in this order, later parts over earlier ones. drawHat also picks the crown out by
    // index, so reordering the parts of a hat changes which one gets the extra outline.
    std::vector<PathFn> body;
    PathFn band;
    Point top;  // where a pompom or stalk sits
};

// Builds path functions instead of drawing, so that the base picture and its overlay trace the
// same geometry. The lambdas capture by copy, including the Hat behind the reference parameter,
// and stay valid after this function returns.
HatShape shapeOf(const Hat& hat) {
    // R is the rim in drawing coordinates, so R - n lies n units above the rim and R + n below it.
    const double R = -hat.rim(), hf = hat.height(), bw = hat.brim();
    HatShape s;
    switch (hat.type) {
    case 0:  // knitted beanie with a folded band
        s.body = {[=](cairo_t* c) { domePath(c, R - 8, 96, 76 * hf); },
                  [=](cairo_t* c) { roundedRect(c, -102, R - 22, 204, 28, 12); }};
        s.band = [=](cairo_t* c) { roundedRect(c, -102, R - 22, 204, 28, 12); };
        // Eight units above the dome's highest point. For style 1 the dome ends at -118 - 8 - 76 =
        // -202 and the pompom's centre is at -210, so its radius of 18 sinks 10 units into the
        // knit.
        s.top = {0, R - 8 - 76 * hf - 8};
        break;
    case 1:  // cap with a brim to the side
        s.body = {[=](cairo_t* c) { domePath(c, R, 92, 66 * hf); },
                  [=](cairo_t* c) { ellipse(c, 70 + 8 * bw, R - 2, 66 * bw, 12); }};
        s.band = [=](cairo_t* c) { roundedRect(c, -92, R - 12, 184, 12, 5); };
        s.top = {0, R - 66 * hf - 4};
        break;
    case 2:  // top hat
        s.body = {[=](cairo_t* c) { roundedRect(c, -58, R - 110 * hf, 116, 110 * hf, 8); },
                  [=](cairo_t* c) { ellipse(c, 0, R, 100 * bw, 15); }};
        s.band = [=](cairo_t* c) { cairo_rectangle(c, -58, R - 34, 116, 20); };
        s.top = {0, R - 110 * hf};
        break;
    case 3:  // sun hat with a wide brim
        s.body = {[=](cairo_t* c) { ellipse(c, 0, R, 136 * bw, 26); },
                  [=](cairo_t* c) { domePath(c, R - 4, 74, 60 * hf); }};
        s.band = [=](cairo_t* c) { cairo_rectangle(c, -73, R - 22, 146, 16); };
        s.top = {0, R - 60 * hf};
        break;
    case 4:  // wizard cone
        s.body = {[=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, -86, R);
            cairo_curve_to(c, -50, R - 54 * hf, -10, R - 134 * hf, 24, R - 150 * hf);
            cairo_curve_to(c, 20, R - 108 * hf, 50, R - 54 * hf, 86, R);
            cairo_close_path(c);
        }};
        s.band = [=](cairo_t* c) { roundedRect(c, -92, R - 14, 184, 20, 9); };
        s.top = {24, R - 150 * hf};
        break;
    case 5:  // beret, tilted
        // The tilt is confined by save and restore; without them it would also turn whatever is
        // drawn next.
        s.body = {[=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, -8, R - 30);
            cairo_rotate(c, -0.14);
            ellipse(c, 0, 0, 112, 40 * hf);
            cairo_restore(c);
        }};
        s.band = [=](cairo_t* c) { roundedRect(c, -84, R - 14, 168, 16, 8); };
        s.top = {-14, R - 30 - 40 * hf};
        break;
    case 6:  // bucket hat with a drooping brim
        s.body = {[=](cairo_t* c) {
                      cairo_new_sub_path(c);
                      cairo_move_to(c, -124, R + 18);
                      cairo_curve_to(c, -110, R - 6, 110, R - 6, 124, R + 18);
                      cairo_curve_to(c, 60, R + 6, -60, R + 6, -124, R + 18);
                      cairo_close_path(c);
                  },
                  [=](cairo_t* c) {
                      cairo_new_sub_path(c);
                      cairo_move_to(c, -88, R + 2);
                      cairo_curve_to(c, -80, R - 60 * hf, -70, R - 80 * hf, 0, R - 84 * hf);
                      cairo_curve_to(c, 70, R - 80 * hf, 80, R - 60 * hf, 88, R + 2);
                      cairo_close_path(c);
                  }};
        s.band = [=](cairo_t* c) { cairo_rectangle(c, -90, R - 18, 180, 14); };
        s.top = {0, R - 84 * hf};
        break;
    case 7:  // hood with animal ears, open around the face
        // The second ellipse is the face opening, cut out of the first by the even-odd rule. That
        // rule stays set on the context after the lambda returns, which is what makes the caller's
        // fill or clip keep the hole. The height factor is damped: 1.15 stretches the hood only by
        // 1.0075.
        s.body = {[=](cairo_t* c) {
            ellipse(c, 0, -98, 122, 114 * (0.95 + 0.05 * hf));
            ellipse(c, 0, -72, 84, 74);
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        }};
        for (int side = -1; side <= 1; side += 2) {
            // Inserting at the front has the ears painted first, so the hood covers their bases.
            // The choice by variant % 3 (round, pointed, long) is repeated in drawHatExt for the
            // inner ears and has to match it.
            s.body.insert(s.body.begin(), [=](cairo_t* c) {
                if (hat.variant % 3 == 0) {
                    circle(c, side * 80, -186, 28);
                } else if (hat.variant % 3 == 1) {
                    cairo_new_sub_path(c);
                    cairo_move_to(c, side * 44, -196);
                    cairo_line_to(c, side * 92, -246);
                    cairo_line_to(c, side * 104, -170);
                    cairo_close_path(c);
                } else {
                    ellipse(c, side * 46, -250, 20, 58);
                }
            });
        }
        // A ring 6 units wide around the face opening; even-odd again keeps the inside empty.
        s.band = [=](cairo_t* c) {
            ellipse(c, 0, -72, 90, 80);
            ellipse(c, 0, -72, 84, 74);
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        };
        s.top = {0, -212};
        break;
    case 8:  // crown
        s.body = {[=](cairo_t* c) {
            cairo_new_sub_path(c);
            const double half = 76 * bw;
            cairo_move_to(c, -half, R);
            const int points = 5;
            // Zigzag along the top: even steps are tips at R - 88 * hf, odd steps are valleys at R
            // - 50 * hf. With i from 0 to 10 that makes six tips, two of them at the side edges,
            // and five valleys between them.
            for (int i = 0; i <= points * 2; ++i) {
                double x = -half + i * 2 * half / (points * 2);
                double y = i % 2 ? R - 50 * hf : R - 88 * hf;
                cairo_line_to(c, x, y);
            }
            cairo_line_to(c, half, R);
            cairo_close_path(c);
        }};
        s.band = [=](cairo_t* c) { roundedRect(c, -76 * bw, R - 22, 152 * bw, 22, 6); };
        s.top = {0, R - 88 * hf};
        break;
    default:  // bowler
        s.body = {[=](cairo_t* c) { ellipse(c, 0, R, 100 * bw, 14); },
                  [=](cairo_t* c) { domePath(c, R - 4, 76, 72 * hf); }};
        s.band = [=](cairo_t* c) { cairo_rectangle(c, -75, R - 20, 150, 14); };
        s.top = {0, R - 72 * hf};
        break;
    }
    return s;
}

// Paints the white and grey base picture: the body as one shape, then details clipped to it, then
// the lines that separate band and crown.
void drawHat(cairo_t* cr, const Hat& hat) {
    HatShape s = shapeOf(hat);
    fillUnion(cr, s.body, palette::white, 3);
    cairo_save(cr);
    // The parts go into one path before the single clip. Clipping to them one by one would
    // intersect the areas and leave only their overlap.
    for (const auto& part : s.body) part(cr);
    cairo_clip(cr);
    // Knit ribs, folds and the shine.
    if (hat.type == 0) {
        // Ribs lean inwards towards the top (x = 80 ends at 64) to follow the dome. They begin two
        // units below the upper edge of the folded band, which leaves no gap there.
        for (int x = -80; x <= 80; x += 16) {
            cairo_move_to(cr, x, -hat.rim() - 20);
            cairo_line_to(cr, x * 0.8, -hat.rim() - 70 * hat.height());
        }
        strokeColour(cr, palette::lightGrey, 3);
    }
    ellipse(cr, s.top.x - 30, s.top.y + 26, 22, 9);
    fillFlat(cr, palette::white, 0.8);
    cairo_restore(cr);
    if (s.band) {
        cairo_save(cr);
        for (const auto& part : s.body) part(cr);
        cairo_clip(cr);
        s.band(cr);
        strokeColour(cr, palette::midGrey, 2);
        cairo_restore(cr);
    }
    // fillUnion hides the outline wherever parts overlap, so the crown would melt into the brim.
    // Its outline is stroked again here: part 0 for the cap, part 1 for the sun hat, bucket hat
    // and bowler.
    if (hat.type == 1 || hat.type == 3 || hat.type == 6 || hat.type == 9) {
        cairo_save(cr);
        s.body[hat.type == 1 ? 0 : 1](cr);
        strokeOutline(cr, 3);
        cairo_restore(cr);
    }
}

// Paints the coloured overlay on the geometry of drawHat. The band is clipped to the body, while
// ornaments, pompoms and gems come after the restore and may stick out past the hat's edge.
void drawHatExt(cairo_t* cr, const Hat& hat) {
    HatShape s = shapeOf(hat);
    const Rgb c = hat.colour(), c2 = hat.second();
    if (s.band) {
        cairo_save(cr);
        for (const auto& part : s.body) part(cr);
        cairo_clip(cr);
        s.band(cr);
        fillFlat(cr, c);
        // The stripes are clipped to the band as well. They run from y = -320 down to 0, so they
        // cross the band whatever the rim height of the type.
        if (hat.variant == 1) {  // stripes over the band
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            s.band(cr);
            cairo_clip(cr);
            for (int x = -160; x < 160; x += 18) {
                cairo_move_to(cr, x, -320);
                cairo_line_to(cr, x + 60, 0);
            }
            strokeColour(cr, c2, 6);
        }
        s.band(cr);
        strokeOutline(cr, 2);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    const double R = -hat.rim();
    // The hood's rim of 0 can't position an ornament, so it gets a fixed spot on its upper left
    // side. A beanie gets (-30, -132).
    const Point front = hat.type == 7 ? Point{-70, -170} : Point{-30, R - 14};
    switch (hat.variant) {
    case 2: ornament(cr, 2, front.x, front.y - 14, 30, c2); break;
    case 3: ornament(cr, 0, front.x - 10, front.y - 10, 34, c2); break;
    case 4: ornament(cr, 1, front.x + 60, front.y - 4, 40, c2); break;
    case 5:
        for (int i = 0; i < 3; ++i) {
            circle(cr, -50 + i * 45, R - 40 - (i % 2) * 10, 6);
            fillOutlined(cr, c2, 1.5);
        }
        break;
    default: break;
    }
    if (hat.type == 0 || hat.type == 4) {  // pompom
        circle(cr, s.top.x, s.top.y, 18);
        fillOutlined(cr, c2, 2.5);
    } else if (hat.type == 1 || hat.type == 5) {  // button or stalk on top
        circle(cr, s.top.x, s.top.y, 7);
        fillOutlined(cr, c2, 2);
    } else if (hat.type == 7) {  // inner ears
        // Smaller copies of the ear shapes in shapeOf, for instance radius 15 inside 28; moving an
        // ear there means moving it here too.
        for (int side = -1; side <= 1; side += 2) {
            if (hat.variant % 3 == 0)
                circle(cr, side * 80, -186, 15);
            else if (hat.variant % 3 == 1) {
                cairo_move_to(cr, side * 58, -198);
                cairo_line_to(cr, side * 88, -232);
                cairo_line_to(cr, side * 96, -184);
                cairo_close_path(cr);
            } else
                ellipse(cr, side * 46, -250, 9, 42);
            fillFlat(cr, palette::pink);
        }
    } else if (hat.type == 8) {  // gems
        // Centred in the crown's 22-unit band, at R - 11. Index steps of 3 in a cycle of nine give
        // three different colours: variant 0 gets red, pink and orange.
        for (int i = 0; i < 3; ++i) {
            circle(cr, -44 + i * 44, R - 11, 7);
            fillOutlined(cr, accent(i * 3 + hat.variant), 1.5);
        }
    }
}

// White where the hair may show: below the hat's rim, or inside the hood's face opening.
void drawMask(cairo_t* cr, const Hat& hat) {
    cairo_rectangle(cr, -200, -300, 400, 400);
    fillFlat(cr, palette::white);
    // Clearing erases to transparency; painting a transparent colour with the default operator
    // would leave the white as it is.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // Rectangle and opening together under even-odd clear everything except the opening. The
    // ellipse has to equal the one in shapeOf, or hair would overlap the hood or stop short of it.
    if (hat.type == 7) {
        cairo_rectangle(cr, -200, -300, 400, 400);
        ellipse(cr, 0, -72, 84, 74);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    } else {
        // The cleared area ends 2 units below the rim line: for a beanie at -300 + 300 - 118 + 2 =
        // -116, which is behind its folded band, whose lower edge is at -112.
        cairo_rectangle(cr, -200, -300, 400, 300 - hat.rim() + 2);
        cairo_fill(cr);
    }
}

}  // namespace

ASSETGEN_MODULE(pet_hats) {
    const Point hatCentre{-3, 148};
    for (int style = 1; style <= kHatStyles; ++style) {
        const Hat hat(style);
        const std::string n = std::to_string(style);
        //   path                            w    h    centre in head space
        add("hat/hat_" + n + ".png", 331, 336, hatCentre, [hat](cairo_t* cr) { drawHat(cr, hat); });
        add("hat/hat_" + n + "_ext.png", 331, 336, hatCentre, [hat](cairo_t* cr) { drawHatExt(cr, hat); });
        // Uses the hair picture's size and centre, not the hat's. Both are given in pet space, so
        // the rims agree: the beanie's y = -118 falls on row 168 + 148 - 118 = 198 of the hat and
        // row 130 + 128 - 118 = 140 of the mask.
        add("hair_mask/hair_mask_" + n + ".png", kHairSize, kHairSize, kHairCentre,
            [hat](cairo_t* cr) { drawMask(cr, hat); });
    }
}
