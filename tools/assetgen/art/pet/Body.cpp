// The pet's body, arms and bottom:
//   body/body_0.png (bare tummy), body/body_1.png (tinted romper)
//   hand/hand_0.png (bare arm), hand/hand_1.png + hand/hand_1_ext.png (puff sleeve, tinted, with
//   the bare forearm and a cuff), hand/hand_2.png + hand/hand_2_ext.png (long sleeve with a
//   striped cuff and the hand)
//   lowerBody/lowerBody_0.png (nappy), lowerBody/lowerBody_1.png (tinted shorts)
// Arms are drawn for the left side, hanging from the shoulder pivot they swing about.

#include "art/pet/BodyShapes.h"
#include "art/pet/PetKit.h"

namespace {
using namespace art;
using namespace art::pet;

void drawBareBody(cairo_t* cr) {
    torsoPath(cr, 0);
    fillOutlined(cr, palette::skin, 3);
    ellipse(cr, -14, 8, 16, 9);
    fillFlat(cr, palette::white, 0.3);
    // The navel curve is traced twice, a wide skin-shade line first and a thin dark one over it,
    // so the shade shows on both sides.
    cairo_move_to(cr, -2, 34);
    cairo_curve_to(cr, -1, 37, 3, 37, 4, 34);
    strokeColour(cr, palette::skinShade, 2.5);
    cairo_move_to(cr, -2, 34);
    cairo_curve_to(cr, -1, 37, 3, 37, 4, 34);
    strokeOutline(cr, 1.2);
}

void drawRomper(cairo_t* cr) {
    // Grown by 2 so the romper covers the skin beneath: its widest point lies at x 59 where the
    // bare body has 57.
    torsoPath(cr, 2);
    fillOutlined(cr, palette::white, 3);
    // Neck band, a hem band and three snaps, in greys.
    cairo_move_to(cr, -30, -24);
    cairo_curve_to(cr, -14, -10, 16, -10, 32, -24);
    strokeColour(cr, palette::midGrey, 4);
    cairo_save(cr);
    // The path was used up by the fill, so it is built again as a clip. The hem rectangle runs
    // from x -70 to 70, wider than the torso, and the clip trims it to the curved sides. The
    // restore lifts the clip before the snaps are drawn.
    torsoPath(cr, 2);
    cairo_clip(cr);
    cairo_rectangle(cr, -70, 44, 140, 20);
    fillFlat(cr, palette::lightGrey);
    cairo_move_to(cr, -70, 44);
    cairo_line_to(cr, 70, 44);
    strokeColour(cr, palette::midGrey, 2);
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) {
        // The snaps sit on the centre line x = 1 at y -2, 12 and 26.
        circle(cr, 1, -2 + i * 14, 3.2);
        fillOutlined(cr, palette::lightGrey, 1.5);
    }
}

// Upper arm and hand are passed together as one union so that they read as a single limb. The hand
// circle also covers the wrist point, which is about 10.8 from its centre against a radius of 14.
void drawArm(cairo_t* cr, Rgb colour) {
    fillUnion(cr,
              {[](cairo_t* c) { capsule(c, kShoulder.x, kShoulder.y, kElbow.x, kElbow.y, 11); },
               [](cairo_t* c) { circle(c, kHandCentre.x, kHandCentre.y, 14); }},
              colour, 3);
}

void drawBareArm(cairo_t* cr) {
    drawArm(cr, palette::skin);
    // The crease is placed relative to kHandCentre, so it follows the hand if that point moves.
    cairo_move_to(cr, kHandCentre.x + 2, kHandCentre.y + 5);
    cairo_curve_to(cr, kHandCentre.x + 6, kHandCentre.y + 2, kHandCentre.x + 7, kHandCentre.y - 3, kHandCentre.x + 6,
                   kHandCentre.y - 7);
    strokeColour(cr, palette::skinShade, 2.5);
}

// A puff sleeve over the upper arm.
void puffSleevePath(cairo_t* cr) {
    smoothClosed(cr, {{-30, -8}, {-40, -12}, {-54, -4}, {-62, 10}, {-58, 22}, {-44, 22}, {-32, 10}});
}

void drawPuffSleeve(cairo_t* cr) {
    puffSleevePath(cr);
    fillOutlined(cr, palette::white, 3);
    cairo_move_to(cr, -44, -6);
    cairo_curve_to(cr, -50, 4, -50, 12, -48, 20);
    strokeColour(cr, palette::midGrey, 2);
}

void drawPuffSleeveExt(cairo_t* cr) {
    cairo_save(cr);
    // The bare forearm shows only below the sleeve.
    cairo_rectangle(cr, -100, -60, 120, 120);
    puffSleevePath(cr);
    // With even-odd, the area inside both the rectangle and the sleeve counts twice and drops out,
    // leaving the rectangle minus the sleeve. This needs the sleeve to lie wholly inside the
    // rectangle. The restore brings back both the clip and the fill rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    drawBareArm(cr);
    cairo_restore(cr);
    // The cuff comes after the restore, since the clip would cut away the part that overlaps the
    // sleeve. A stroke of 7 under one of 4 on the same curve leaves a dark rim of 1.5 on each
    // side.
    cairo_move_to(cr, -62, 12);
    cairo_curve_to(cr, -56, 24, -44, 24, -38, 18);
    strokeOutline(cr, 7);
    cairo_move_to(cr, -62, 12);
    cairo_curve_to(cr, -56, 24, -44, 24, -38, 18);
    strokeColour(cr, palette::pink, 4);
}

void drawLongSleeve(cairo_t* cr) {
    // The sleeve stops at the wrist; the hand and the cuff over the join are in drawLongSleeveExt.
    fillUnion(cr, {[](cairo_t* c) { capsule(c, kShoulder.x, kShoulder.y, kWrist.x, kWrist.y, 12.5); }}, palette::white,
              3);
    cairo_move_to(cr, -48, 4);
    cairo_curve_to(cr, -52, 10, -54, 14, -58, 16);
    strokeColour(cr, palette::midGrey, 2);
}

void drawLongSleeveExt(cairo_t* cr) {
    circle(cr, kHandCentre.x, kHandCentre.y, 14);
    fillOutlined(cr, palette::skin, 3);
    // A striped cuff hides the wrist seam.
    cairo_save(cr);
    // With the origin at the wrist, the cuff can be drawn as a level box centred on 0, 0 and
    // turned about 52 degrees to lie across the arm.
    cairo_translate(cr, kWrist.x, kWrist.y);
    cairo_rotate(cr, 0.9);
    roundedRect(cr, -14, -5, 28, 10, 5);
    fillOutlined(cr, palette::sky, 2.5);
    cairo_move_to(cr, -12, 0);
    cairo_line_to(cr, 12, 0);
    strokeColour(cr, palette::white, 2.5);
    cairo_restore(cr);
}

void drawNappy(cairo_t* cr) {
    bottomPath(cr);
    fillOutlined(cr, palette::white, 3);
    cairo_save(cr);
    // Filling used up the outline, so it is built again to clip the dots.
    bottomPath(cr);
    cairo_clip(cr);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 7; ++col) {
            // Odd rows shift by 9, half the spacing of 18, for a staggered pattern. Their last dot
            // lands at x 65, outside the nappy, and the clip removes it.
            circle(cr, -52 + col * 18 + (row % 2) * 9, 52 + row * 12, 2.6);
            fillFlat(cr, palette::sky, 0.55);
        }
    }
    cairo_restore(cr);
    for (int side = -1; side <= 1; side += 2) {
        // The fasteners are centred at x -43 and 45, mirrored about x = 1, and drawn after the
        // restore so their outlines stay whole.
        roundedRect(cr, 1 + side * 44 - 7, 48, 14, 10, 3);
        fillOutlined(cr, palette::yellow, 2);
    }
}

void drawShorts(cairo_t* cr) {
    bottomPath(cr);
    fillOutlined(cr, palette::white, 3);
    cairo_move_to(cr, 1, 68);
    // The seam ends at y 84, a little above the arch between the legs, which peaks at about 88.5.
    cairo_line_to(cr, 1, 84);
    strokeColour(cr, palette::midGrey, 2);
    for (int side = -1; side <= 1; side += 2) {
        // Both hem lines go into one path and are stroked together after the loop.
        cairo_move_to(cr, 1 + side * 14, 88);
        cairo_line_to(cr, 1 + side * 50, 86);
    }
    strokeColour(cr, palette::midGrey, 2.5);
}

}  // namespace

ASSETGEN_MODULE(pet_body) {
    // Layers line up because they share a centre and a size: one pair for the two body pictures,
    // another for the five arm pictures. The size is given both here and in each add call, so
    // change them together.
    const Point body = anchored({1, -59.5}, 0.5, 0, 136, 100);
    const Point hand = anchored({-42, 0.5}, 0.75, 0.75, 67, 74);
    //   path                            w    h   centre in head space
    add("body/body_0.png", 136, 100, body, drawBareBody);
    add("body/body_1.png", 136, 100, body, drawRomper);
    add("hand/hand_0.png", 67, 74, hand, drawBareArm);
    add("hand/hand_1.png", 67, 74, hand, drawPuffSleeve);
    add("hand/hand_1_ext.png", 67, 74, hand, drawPuffSleeveExt);
    add("hand/hand_2.png", 67, 74, hand, drawLongSleeve);
    add("hand/hand_2_ext.png", 67, 74, hand, drawLongSleeveExt);
    // Centres count y upwards while the drawing counts it downwards. The -72 is y 72 in the
    // drawing, so the picture spans y 40 to 104 and holds bottomPath, which runs from 44 to about
    // 93.
    add("lowerBody/lowerBody_0.png", 136, 64, {1, -72}, drawNappy);
    add("lowerBody/lowerBody_1.png", 136, 64, {1, -72}, drawShorts);
}
