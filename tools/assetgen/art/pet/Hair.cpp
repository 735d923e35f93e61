// The pet's hair, drawn over the top of the head in white and greys (the game tints it):
//   hair/hair_0.png .. hair/hair_100.png   style s = silhouette (s % 6: crop, bob, spikes, curls,
//                                          long, buns and tails) x fringe ((s / 6) % 4: bangs,
//                                          swept, parted, tufts) x length ((s / 24) % 5)
//   hair/hair_%d_ext.png for odd s         coloured bows, flowers, clips, bands and ties
// All hair pictures share one size and centre so the hair masks of the hats fit every style.

#include "art/pet/HairShapes.h"
#include "art/pet/PetKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::pet;

constexpr int kHairStyles = 101;

// Reads the style number as three digits, with family changing fastest and length slowest. Style
// 50 gives family 2, fringe 8 % 4 = 0 and length 2: spikes with straight bangs. The 6 x 4 x 5
// combinations repeat after 120 styles, so the 101 in use are all different.
struct Hair {
    int family, fringe, length;
    explicit Hair(int s) : family(s % 6), fringe((s / 6) % 4), length((s / 24) % 5) {}
};

// The cap: the crown of the head down to the hairline the fringe draws.
void capPath(cairo_t* cr, const Hair& hair) {
    const double cy = -96, rx = 104 + (hair.family == 3 ? 4 : 0), ry = 88;
    // The sides of the cap end 3 units lower for each step of length, from -70 to -58.
    const double sideY = -70 + hair.length * 3;
    // The height of the cut as a fraction of the ellipse's half height, which is the sine of the
    // angle where the ellipse crosses sideY. It runs from 26 / 88 to 38 / 88, inside the range
    // asin accepts; a new centre or height must keep it between -1 and 1.
    const double s = (sideY - cy) / ry;
    // The arc runs by growing angle from the left crossing over the top to the right one. The
    // added full turn keeps the end angle larger than the start.
    const double tLeft = M_PI - std::asin(s), tRight = std::asin(s) + 2 * M_PI;
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, tLeft, tRight);
    // The points already added keep their stretched positions, and the fringe below can be given
    // in head coordinates again.
    cairo_restore(cr);
    // The half width of the cap at sideY, about 99 for the shortest cap of normal width.
    const double ex = rx * std::cos(tRight);
    std::vector<Point> line;
    // The arc ended on the right, so each fringe lists its points from right to left. Another
    // order would make the outline cross itself.
    switch (hair.fringe) {
    case 0:  // straight bangs with soft scallops
        line = {{ex, sideY}, {84, -100}};
        // Seven points, 22 apart, run from 66 to -66 and alternate between -110 and -104.
        for (int i = 0; i <= 6; ++i) line.push_back({66 - i * 22.0, i % 2 ? -104.0 : -110.0});
        line.push_back({-84, -100});
        break;
    case 1:  // swept to one side
        line = {{ex, sideY}, {86, -96}, {50, -102}, {0, -114}, {-40, -124}, {-72, -112}, {-92, -88}};
        break;
    case 2:  // parted in the middle
        line = {{ex, sideY}, {90, -102}, {60, -128}, {22, -146}, {0, -138}, {-22, -146}, {-60, -128}, {-90, -102}};
        break;
    default:  // pointed tufts
        line = {{ex, sideY}, {82, -98}};
        // Nine points, 17 apart, run from 68 to -68. Even ones hang down to -100 and odd ones rise
        // to -116, so the first and last are both tips.
        for (int i = 0; i <= 8; ++i) line.push_back({68 - i * 17.0, i % 2 ? -116.0 : -100.0});
        line.push_back({-86, -96});
        break;
    }
    // Mirrors the right-hand crossing and so lands on the point where the arc began.
    line.push_back({-ex, sideY});
    for (const auto& p : line) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// Returns the pieces that stick out beyond the cap as functions, each adding one closed outline.
// They run after this method has returned, which is why they capture their values by copy; a
// reference to a local here would dangle.
std::vector<PathFn> hairParts(const Hair& hair) {
    std::vector<PathFn> parts;
    const int L = hair.length;
    switch (hair.family) {
    case 0:  // short crop: a curl, two tufts, a quiff, a ridge or a flat top
        // Length 0 makes one large curl and length 1 two smaller tufts at -22 and 8. Their feet at
        // y = -176 lie inside the cap, whose top is at -184. Length 4 matches no branch and leaves
        // the bare cap.
        if (L == 0 || L == 1) {
            for (int k = 0; k <= L; ++k) {
                const double x0 = L == 0 ? -6 : -22 + k * 30;
                parts.push_back([x0, L](cairo_t* cr) {
                    cairo_new_sub_path(cr);
                    double size = L == 0 ? 16 : 12;
                    cairo_move_to(cr, x0, -176);
                    cairo_curve_to(cr, x0 - 4, -176 - size * 1.6, x0 + 20 + size, -176 - size * 1.8,
                                   x0 + 16 + size * 0.4, -176 - size * 0.6);
                    cairo_curve_to(cr, x0 + 10, -172 - size, x0 + 12, -178, x0 + 14, -176);
                    cairo_close_path(cr);
                });
            }
        } else if (L == 2) {
            parts.push_back([](cairo_t* cr) {
                smoothClosed(cr, {{-40, -170}, {10, -196}, {70, -190}, {96, -150}, {60, -160}, {0, -166}});
            });
        } else if (L == 3) {
            // Three overlapping ellipses, the middle one 6 units higher than its neighbours.
            for (int k = -1; k <= 1; ++k)
                parts.push_back([k](cairo_t* cr) { ellipse(cr, k * 24, -180 + std::abs(k) * 6, 13, 20); });
        }
        break;
    case 1:  // bob: rounded panels beside the face
        // Multiplying x by side mirrors the panel. The upper points reach into the cap so that no
        // gap opens at the joint.
        for (int side = -1; side <= 1; side += 2) {
            parts.push_back([side, L](cairo_t* cr) {
                static const double bottoms[] = {-72, -42, -22, -40, -28};
                double bottom = bottoms[L];
                // For this length the right side ends at -40 and the left one 30 units lower.
                if (L == 3 && side < 0) bottom = -10;  // asymmetric
                const double out = L == 4 ? 126 : 114, flick = L == 0 ? 16 : 0;
                smoothClosed(cr, {{side * 84.0, -140},
                                  {side * (out - 2), -110},
                                  {side * out, bottom - 14},
                                  {side * (100.0 + flick), bottom - (L == 0 ? 8 : 0)},
                                  {side * 80.0, bottom - 8},
                                  {side * 78.0, -100}});
            });
        }
        break;
    case 2:  // spikes around the crown
        // Lengths 0 to 4 give 7, 8, 9, 7 and 8 spikes.
        for (int k = 0; k < 7 + L % 3; ++k) {
            const int n = 7 + L % 3;
            // Dividing by n - 1 puts the first and last spikes exactly at 1.08 and 1.92 pi, just
            // above the horizontal on either side, with the rest evenly between them.
            double a = M_PI * (1.08 + 0.84 * k / (n - 1));
            parts.push_back([a, L](cairo_t* cr) {
                double len = 26 + L * 5;
                double bx = std::cos(a) * 100, by = -96 + std::sin(a) * 84;
                double tx = std::cos(a) * (100 + len), ty = -96 + std::sin(a) * (84 + len);
                // A vector along the rim, at right angles to the spike's direction, giving a base
                // 32 units wide.
                double nx = -std::sin(a) * 16, ny = std::cos(a) * 16;
                cairo_new_sub_path(cr);
                // Both base corners are pulled 10 units inwards so that the cap covers the foot of
                // the spike.
                cairo_move_to(cr, bx - nx - std::cos(a) * 10, by - ny - std::sin(a) * 10);
                // Swapping the components with a sign change points outwards again, so the 0.3
                // moves the tip a further 4.8 units out rather than sideways.
                cairo_line_to(cr, tx + ny * 0.3, ty - nx * 0.3);
                cairo_line_to(cr, bx + nx - std::cos(a) * 10, by + ny - std::sin(a) * 10);
                cairo_close_path(cr);
            });
        }
        break;
    case 3:  // curls all round
        for (int k = 0; k < 11; ++k) {
            // Eleven curls span 0.92 to 2.08 pi, so the outermost two sit slightly below the
            // middle of the cap. Larger curls are also pushed a little further out.
            double a = M_PI * (0.92 + 1.16 * k / 10.0);
            parts.push_back([a, L](cairo_t* cr) {
                double r = 17 + L * 2.2;
                circle(cr, std::cos(a) * (104 + r * 0.3), -96 + std::sin(a) * (88 + r * 0.3), r);
            });
        }
        break;
    case 4:  // long hair: straight, wavy, braided, flicked out or full
        for (int side = -1; side <= 1; side += 2) {
            if (L == 2) {  // braids: a chain of plaits
                parts.push_back([side](cairo_t* cr) {
                    smoothClosed(cr, {{side * 84.0, -140},
                                      {side * 110.0, -118},
                                      {side * 112.0, -80},
                                      {side * 92.0, -80},
                                      {side * 80.0, -104}});
                });
                // The plaits are 18 apart but 22 tall, so neighbours overlap by 4 and form an
                // unbroken braid. The first one also overlaps the panel above it.
                for (int k = 0; k < 4; ++k)
                    parts.push_back([side, k](cairo_t* cr) { ellipse(cr, side * 102, -70 + k * 18, 12, 11); });
                continue;
            }
            parts.push_back([side, L](cairo_t* cr) {
                const double out = L == 4 ? 128 : 118, bottom = L == 3 ? -24 : -8;
                std::vector<Point> p = {{side * 80.0, -146}, {side * (out - 6), -118}};
                if (L == 1) {
                    // Four points, 22 apart in height, swing between 4 outside and 6 inside the
                    // straight edge to make the wave.
                    for (int k = 0; k < 4; ++k) p.push_back({side * (out + (k % 2 ? -6 : 4)), -90 + k * 22.0});
                } else {
                    p.push_back({side * out, -60});
                }
                if (L == 3) {  // ends flicked outwards
                    p.push_back({side * (out + 18), bottom + 4});
                    p.push_back({side * (out - 2), bottom + 16});
                } else {
                    p.push_back({side * (out + 2), bottom + 8});
                    p.push_back({side * 104.0, bottom});
                    p.push_back({side * 96.0, bottom + 10});
                }
                p.push_back({side * 84.0, bottom + 2});
                p.push_back({side * 80.0, -60});
                p.push_back({side * 76.0, -104});
                smoothClosed(cr, p);
            });
        }
        break;
    // The positions of the tails for lengths 1 and 3 are matched by hand in drawHairExt, which
    // places the ties there. Move both together.
    default:  // buns and tails
        switch (L) {
        case 0:
            for (int side = -1; side <= 1; side += 2)
                parts.push_back([side](cairo_t* cr) { circle(cr, side * 64, -176, 26); });
            break;
        case 1:
            for (int side = -1; side <= 1; side += 2)
                parts.push_back([side](cairo_t* cr) {
                    smoothClosed(cr, {{side * 96.0, -140},
                                      {side * 122.0, -120},
                                      {side * 124.0, -70},
                                      {side * 112.0, -36},
                                      {side * 100.0, -66},
                                      {side * 100.0, -110}});
                });
            break;
        case 2: parts.push_back([](cairo_t* cr) { circle(cr, 0, -196, 32); }); break;
        case 3:
            for (int side = -1; side <= 1; side += 2)
                parts.push_back([side](cairo_t* cr) {
                    smoothClosed(cr, {{side * 100.0, -86},
                                      {side * 118.0, -70},
                                      {side * 120.0, -34},
                                      {side * 108.0, -10},
                                      {side * 98.0, -36},
                                      {side * 96.0, -66}});
                });
            break;
        default:
            parts.push_back([](cairo_t* cr) {
                smoothClosed(cr,
                             {{70, -170}, {112, -176}, {126, -130}, {122, -70}, {108, -30}, {100, -74}, {96, -130}});
            });
            break;
        }
        break;
    }
    return parts;
}

void drawHair(cairo_t* cr, const Hair& hair) {
    std::vector<PathFn> parts = hairParts(hair);
    // The cap takes index 0, which the strand loop below relies on.
    parts.insert(parts.begin(), [hair](cairo_t* c) { capPath(c, hair); });
    fillUnion(cr, parts, palette::white, 3);
    // A few strands and a shine keep the white readable.
    if (hair.family == 1 || hair.family == 4 || hair.family == 5) {
        // Starts at 1 to leave out the cap, which gets its own strands further down.
        for (size_t i = 1; i < parts.size(); ++i) {
            double x1, y1, x2, y2;
            // The path serves twice: first it is measured, which leaves it in place, and then it
            // becomes the clip, which uses it up.
            parts[i](cr);
            cairo_path_extents(cr, &x1, &y1, &x2, &y2);
            cairo_save(cr);
            cairo_clip(cr);
            const double cx = (x1 + x2) / 2, w = x2 - x1;
            // Places two strands by the part's own bounds, so they fit panels and buns alike. A
            // bun of radius 26 is 52 wide, and its strands start about 9 units either side of the
            // middle.
            for (int k = -1; k <= 1; k += 2) {
                cairo_move_to(cr, cx + k * w * 0.18, y1 + 10);
                cairo_curve_to(cr, cx + k * w * 0.3, (y1 + y2) / 2, cx + k * w * 0.1, (y1 + y2) / 2, cx + k * w * 0.2,
                               y2 - 8);
            }
            strokeColour(cr, palette::midGrey, 2);
            cairo_restore(cr);
        }
    }
    cairo_save(cr);
    // The clip cuts the strands and the shine off at the hairline. The strands reach down to -118,
    // while the parted fringe rises to -146 and would otherwise have lines across the bare
    // forehead.
    capPath(cr, hair);
    cairo_clip(cr);
    // Five strands fan out from 14 units apart at the crown to 40 apart at the bottom.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 14, -178);
        cairo_curve_to(cr, i * 26, -160, i * 36, -140, i * 40, -118);
    }
    strokeColour(cr, palette::midGrey, 2);
    ellipse(cr, -40, -158, 24, 10);
    fillFlat(cr, palette::white, 0.9);
    cairo_restore(cr);
}

// Meant for odd styles, where style / 2 counts 0, 1, 2 and so on. That makes successive pictures
// step through the five kinds of accessory and through the accent colours.
void drawHairExt(cairo_t* cr, int style) {
    const Hair hair(style);
    const Rgb c = accent(style / 2), c2 = accent(style / 2 + 3);
    switch ((style / 2) % 5) {
    case 0: ornament(cr, 1, -64, -156, 40, c); break;
    case 1: ornament(cr, 0, 68, -150, 34, c); break;
    case 2:
        ornament(cr, 2, -70, -128, 26, c);
        ornament(cr, 2, -46, -140, 18, c2);
        break;
    case 3: {  // a headband over the crown
        cairo_save(cr);
        cairo_translate(cr, 0, -96);
        cairo_scale(cr, 100, 82);
        cairo_arc(cr, 0, 0, 1, M_PI * 1.12, M_PI * 1.88);
        // Restored before stroking, since the line width would otherwise be stretched by the 100 x
        // 82 scale too.
        cairo_restore(cr);
        // The dark band is 5 wider than the coloured one drawn over it, which leaves a 2.5-unit
        // edge on both sides. The arc is built again for the second stroke.
        strokeOutline(cr, 13);
        cairo_save(cr);
        cairo_translate(cr, 0, -96);
        cairo_scale(cr, 100, 82);
        cairo_arc(cr, 0, 0, 1, M_PI * 1.12, M_PI * 1.88);
        cairo_restore(cr);
        strokeColour(cr, c, 8);
        ornament(cr, 3, 50, -168, 20, c2);
        break;
    }
    default:  // ties where the hair is gathered, or two heart clips
        // The heights match the tops of the side tails from hairParts. Style 29 gets here: family
        // 5, length 1, and 14 % 5 = 4.
        if (hair.family == 5 && hair.length == 1) {
            for (int side = -1; side <= 1; side += 2) ornament(cr, 3, side * 108, -122, 20, c);
        } else if (hair.family == 5 && hair.length == 3) {
            for (int side = -1; side <= 1; side += 2) ornament(cr, 1, side * 108, -80, 26, c);
        } else {
            ornament(cr, 3, -72, -122, 18, c);
            ornament(cr, 3, -54, -132, 14, c2);
        }
        break;
    }
}

}  // namespace

ASSETGEN_MODULE(pet_hair) {
    for (int style = 0; style < kHairStyles; ++style) {
        const std::string name = "hair/hair_" + std::to_string(style);
        //   path              w          h          centre in head space
        add(name + ".png", kHairSize, kHairSize, kHairCentre, [style](cairo_t* cr) { drawHair(cr, Hair(style)); });
        // Half of the styles go without an accessory: the loop adds 101 hair pictures but 50 of
        // these. The callback keeps its own copy of the style number.
        if (style % 2 == 1)
            add(name + "_ext.png", kHairSize, kHairSize, kHairCentre, [style](cairo_t* cr) { drawHairExt(cr, style); });
    }
}
