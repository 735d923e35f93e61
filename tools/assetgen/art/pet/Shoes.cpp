// The pet's feet and footwear, drawn for the left foot about the pivot it rocks on:
//   leg/leg_0.png                     bare foot
//   leg/leg_1.png .. leg/leg_20.png   tinted shoes; style = type (sneaker, strap shoe, ankle boot,
//                                     rain boot, bunny slipper) + 5 x variant (0..3)
//   leg/leg_1_ext.png .. leg/leg_20_ext.png   the bare ankle above the shoe and the coloured
//                                     soles, laces, straps, cuffs and faces

#include "art/pet/BodyShapes.h"
#include "art/pet/PetKit.h"

#include <string>

namespace {
using namespace art;
using namespace art::pet;

// Five types times four variants; the loop at the end derives both from the style number.
constexpr int kShoeStyles = 20;
constexpr double kAnkleTop = 82;  // the ankle disappears under the pants above this line

void footPath(cairo_t* cr) {
    smoothClosed(
        cr, {{-82, 104}, {-76, 95}, {-58, 92}, {-44, 90}, {-26, 90}, {-19, 99}, {-22, 109}, {-50, 110}, {-78, 110}});
}

// Reaches from y = 70 to 104: above kAnkleTop, so that the clip cuts off the rounded top, and down
// into the foot, so that fillUnion can merge the two.
void anklePath(cairo_t* cr) { roundedRect(cr, -47, 70, 26, 34, 10); }

void drawBareFoot(cairo_t* cr) {
    cairo_save(cr);
    // Keeps only what lies below kAnkleTop. The ankle's sides then run straight to the cut, with
    // no outline across the top where the pants take over.
    cairo_rectangle(cr, -110, kAnkleTop, 110, 60);
    cairo_clip(cr);
    fillUnion(cr, {footPath, anklePath}, palette::skin, 3);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -78 + i * 6, 101);
        cairo_line_to(cr, -76 + i * 6, 106);
    }
    strokeColour(cr, palette::skinShade, 2);
    cairo_restore(cr);
}

// Type is 0..4 and variant 0..3. Style 13 gives 12 % 5 = 2 and 12 / 5 = 2, an ankle boot with
// dots. Its colours are accent(10) and accent(14), sky and purple; an offset of 4 in a cycle of
// nine never yields the same entry twice.
struct Shoe {
    int type;
    int variant;
    Rgb colour() const { return accent(type * 2 + variant * 3); }
    Rgb second() const { return accent(type * 2 + variant * 3 + 4); }
};

// Adds one closed outline for the type. Both pictures use it, the base for its fill and the
// overlay for clips and the final outline, so a change here reaches both.
void shoePath(cairo_t* cr, int type) {
    switch (type) {
    case 0:  // sneaker
        smoothClosed(
            cr,
            {{-86, 105}, {-82, 94}, {-62, 88}, {-44, 84}, {-22, 84}, {-15, 97}, {-17, 111}, {-50, 113}, {-83, 112}});
        break;
    case 1:  // strap shoe, low cut
        smoothClosed(
            cr,
            {{-86, 105}, {-80, 97}, {-62, 95}, {-40, 94}, {-20, 94}, {-15, 103}, {-18, 111}, {-50, 113}, {-83, 112}});
        break;
    case 2:  // ankle boot
        cairo_new_sub_path(cr);
        // The boot starts 2 units above kAnkleTop and so covers the whole visible ankle;
        // drawShoeExt relies on that when it paints no skin for this type.
        cairo_move_to(cr, -48, kAnkleTop - 2);
        cairo_line_to(cr, -18, kAnkleTop - 2);
        cairo_curve_to(cr, -14, 95, -14, 106, -17, 112);
        cairo_line_to(cr, -83, 112);
        cairo_curve_to(cr, -88, 104, -84, 94, -66, 91);
        cairo_curve_to(cr, -54, 90, -49, 88, -48, kAnkleTop - 2);
        cairo_close_path(cr);
        break;
    case 3:  // rain boot, tall with a flared top
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -52, 66);
        cairo_line_to(cr, -14, 66);
        cairo_line_to(cr, -17, 92);
        cairo_curve_to(cr, -14, 100, -14, 106, -17, 112);
        cairo_line_to(cr, -84, 112);
        cairo_curve_to(cr, -89, 102, -82, 92, -64, 91);
        cairo_curve_to(cr, -52, 90, -48, 86, -49, 76);
        cairo_close_path(cr);
        break;
    default:  // fluffy slipper
        smoothClosed(
            cr,
            {{-88, 104}, {-82, 92}, {-62, 86}, {-40, 85}, {-20, 88}, {-13, 100}, {-18, 112}, {-52, 114}, {-84, 112}});
        break;
    }
}

void drawShoe(cairo_t* cr, Shoe shoe) {
    // The slipper's ears are painted before the shoe so that the shoe's fill hides their lower
    // ends.
    if (shoe.type == 4) {
        for (int i = 0; i < 2; ++i) {
            ellipse(cr, -64 + i * 13, 80, 6, 12);
            fillOutlined(cr, palette::white, 2.5);
        }
    }
    shoePath(cr, shoe.type);
    fillOutlined(cr, palette::white, 3);
    // Creases and seams in grey.
    if (shoe.type == 0) {
        cairo_move_to(cr, -66, 92);
        cairo_curve_to(cr, -72, 98, -72, 104, -70, 108);
    } else if (shoe.type == 2 || shoe.type == 3) {
        cairo_move_to(cr, -46, 96);
        cairo_line_to(cr, -20, 96);
    } else if (shoe.type == 4) {
        for (int i = 0; i < 4; ++i) {
            circle(cr, -76 + i * 16, 108, 5);
            fillFlat(cr, palette::lightGrey);
        }
    }
    strokeColour(cr, palette::midGrey, 2);
}

// Paints the overlay from back to front: skin behind the shoe, colour clipped to the shoe, the
// shoe's outline, then the parts that lie on top of it.
void drawShoeExt(cairo_t* cr, Shoe shoe) {
    const Rgb c = shoe.colour(), c2 = shoe.second();
    // The bare ankle shows between the shoe and the pants.
    if (shoe.type == 0 || shoe.type == 1 || shoe.type == 4) {
        cairo_save(cr);
        cairo_rectangle(cr, -110, kAnkleTop, 110, 60);
        cairo_clip(cr);
        // Rectangle plus shoe under even-odd selects the area outside the shoe, which keeps the
        // skin from covering it in this overlay. The earlier clip is still needed: a piece of the
        // shoe path outside the rectangle would otherwise count as inside.
        cairo_rectangle(cr, -110, kAnkleTop, 110, 60);
        shoePath(cr, shoe.type);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        // fillUnion fills with whatever rule is set, so the rule goes back to winding before the
        // skin is painted.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // The strap shoe is cut low, so the top of the foot shows above it; the others show the
        // ankle.
        fillUnion(cr, {shoe.type == 1 ? PathFn(footPath) : PathFn(anklePath)}, palette::skin, 3);
        cairo_restore(cr);
    }
    // A coloured sole along the bottom of the shoe.
    cairo_save(cr);
    shoePath(cr, shoe.type);
    cairo_clip(cr);
    // The slipper's sole starts lower, at 109 instead of 105, which leaves more room for the face
    // above it.
    const double soleTop = shoe.type == 4 ? 109 : 105;
    // The rectangle is larger than the shoe on purpose: the clip gives the sole the shoe's curved
    // lower edge.
    cairo_rectangle(cr, -100, soleTop, 100, 20);
    fillFlat(cr, shoe.variant % 2 ? c2 : shade(c, 0.35));
    cairo_move_to(cr, -100, soleTop);
    cairo_line_to(cr, 0, soleTop);
    strokeOutline(cr, 2);
    // The slipper is left out because its face takes up this area.
    if (shoe.variant == 1 && shoe.type != 4) {  // side stripes
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, -72 + i * 9, 102);
            cairo_line_to(cr, -60 + i * 9, 90);
        }
        strokeColour(cr, c, 4);
    }
    if (shoe.variant == 2) {  // dots
        for (int i = 0; i < 4; ++i) {
            circle(cr, -74 + i * 14, 98 + (i % 2) * 3, 2.6);
            fillFlat(cr, c);
        }
    }
    cairo_restore(cr);
    // Stroked after the clip is lifted, as the clip would cut away the outer half of the line.
    // Coming after the sole and pattern, it also covers their edges.
    shoePath(cr, shoe.type);
    strokeOutline(cr, 3);
    switch (shoe.type) {
    case 0:  // laces
        // Laces are drawn twice: 5 wide in the outline colour, then 2.5 wide in the accent,
        // leaving a border of 1.25 on each side. The path has to be built again because the first
        // stroke uses it up.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -54 + i * 8, 86 + i * 0.5);
            cairo_line_to(cr, -48 + i * 8, 94);
        }
        strokeOutline(cr, 5);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -54 + i * 8, 86 + i * 0.5);
            cairo_line_to(cr, -48 + i * 8, 94);
        }
        strokeColour(cr, c, 2.5);
        break;
    case 1:  // strap with a button
        roundedRect(cr, -48, 86, 30, 8, 4);
        fillOutlined(cr, c, 2.5);
        circle(cr, -24, 90, 3.5);
        fillOutlined(cr, palette::yellow, 1.5);
        if (shoe.variant == 3) ornament(cr, 1, -70, 99, 16, c2);
        break;
    case 2:  // cuff and buttons
        roundedRect(cr, -50, kAnkleTop - 4, 34, 10, 4);
        fillOutlined(cr, c, 2.5);
        for (int i = 0; i < 2; ++i) {
            circle(cr, -22, 90 + i * 7, 2.5);
            fillOutlined(cr, c2, 1.2);
        }
        break;
    case 3:  // rim and a sticker
        roundedRect(cr, -54, 64, 42, 9, 4);
        fillOutlined(cr, c, 2.5);
        // The variant picks the sticker, and ornament wraps the kind: variants 0 to 3 ask for 2,
        // 3, 4 and 5 and get a star, a heart, a flower and a bow.
        ornament(cr, shoe.variant + 2, -35, 86, 15, c2);
        break;
    default: {  // bunny face
        for (int i = 0; i < 2; ++i) {
            // Inner ears, at the same x positions as the white ears in drawShoe; the two have to
            // move together.
            ellipse(cr, -64 + i * 13, 81, 2.5, 7);
            fillFlat(cr, palette::pink);
        }
        circle(cr, -72, 97, 2.4);
        circle(cr, -56, 97, 2.4);
        fillFlat(cr, palette::outline);
        heart(cr, -64, 101, 7);
        fillFlat(cr, shoe.variant % 2 ? c : palette::pink);
        break;
    }
    }
}

}  // namespace

ASSETGEN_MODULE(pet_shoes) {
    // The pivot's y is negated because anchored() expects pet space, where y grows upwards. The
    // pivot ends up 75% across and 25% up the picture, and all leg pictures share this centre so
    // that shoes, overlays and the bare foot can replace each other in place.
    const Point foot = anchored({kFootPivot.x, -kFootPivot.y}, 0.75, 0.25, 89, 99);
    //   path                 w   h   centre in head space
    add("leg/leg_0.png", 89, 99, foot, drawBareFoot);
    for (int style = 1; style <= kShoeStyles; ++style) {
        // Type changes fastest: styles 1 to 5 are the five types in variant 0, and style 6 is a
        // sneaker again in variant 1.
        Shoe shoe{(style - 1) % 5, (style - 1) / 5};
        const std::string name = "leg/leg_" + std::to_string(style);
        add(name + ".png", 89, 99, foot, [shoe](cairo_t* cr) { drawShoe(cr, shoe); });
        add(name + "_ext.png", 89, 99, foot, [shoe](cairo_t* cr) { drawShoeExt(cr, shoe); });
    }
}
