/*
 * Draws the pet's eyes, mouths and tears as cairo paths, picking the shape by enum value. Eyes
 * multiply their numbers by a size factor and mirror uneven shapes with a sign, while mouths move
 * and scale the canvas itself and then use fixed units around the origin. Both fall back on the
 * tear drop, for a brimming eye and a drooling mouth, and share one helper for curved lines. Parts
 * are painted back to front on the caller's context, so the order of the calls decides what covers
 * what. Transforms, clips and line settings are saved on entry and restored at the end.
 */
#include "art/pet/Features.h"

#include "art/pet/PetKit.h"

#include <cmath>

namespace art::pet {

namespace {

void darkFill(cairo_t* cr, double alpha = 1.0) { fillFlat(cr, palette::outline, alpha); }

void shine(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fillFlat(cr, palette::white, 0.95);
}

// Both control points sit bend below the ends, so the curve's middle moves by three quarters of
// bend. With y down, a positive bend sags like a smile and a negative one arches. The Smile call
// (cy -2, w 18, bend 10) has its ends at y -2 and its lowest point at -2 + 7.5 = 5.5.
void arcStroke(cairo_t* cr, double cx, double cy, double w, double bend, double width) {
    cairo_move_to(cr, cx - w / 2, cy);
    cairo_curve_to(cr, cx - w / 4, cy + bend, cx + w / 4, cy + bend, cx + w / 2, cy);
    strokeOutline(cr, width);
}

}  // namespace

// The tip is the anchor and size is the full height, so the round end touches cy + size. The
// second curve retraces the first with x mirrored, which brings the path back to the tip. At its
// widest the drop is a little under half of size across. The outline width is fixed and does not
// follow size.
void drawTear(cairo_t* cr, double cx, double cy, double size) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + size * 0.15, cy + size * 0.35, cx + size * 0.45, cy + size * 0.6, cx, cy + size);
    cairo_curve_to(cr, cx - size * 0.45, cy + size * 0.6, cx - size * 0.15, cy + size * 0.35, cx, cy);
    cairo_close_path(cr);
    fillOutlined(cr, kTear, 1.5);
    circle(cr, cx - size * 0.08, cy + size * 0.68, size * 0.1);
    fillFlat(cr, palette::white, 0.8);
}

void drawEye(cairo_t* cr, Eye eye, double cx, double cy, double size, bool left) {
    // The shapes below are written for an eye of size 50. At size 46, s is 0.92, so the 20-unit
    // half height of the open eye becomes 18.4.
    const double s = size / 50.0;
    const double inward = left ? 1 : -1;  // towards the nose
    cairo_save(cr);
    // There is no default, so a new Eye value without a case here draws nothing.
    switch (eye) {
    // The baseline is lowered by 6 units because the arch rises 16.5 (three quarters of 22), which
    // leaves its top 10.5 above the centre and the whole arc roughly centred.
    case Eye::HappyArc: arcStroke(cr, cx, cy + 6 * s, 30 * s, -22 * s, 5 * s); break;
    case Eye::Wink:
        // The two arms meet on the nose side, so the left eye reads as > and the right one as <.
        cairo_move_to(cr, cx - inward * 13 * s, cy - 11 * s);
        cairo_line_to(cr, cx + inward * 11 * s, cy);
        cairo_line_to(cr, cx - inward * 13 * s, cy + 11 * s);
        strokeOutline(cr, 5 * s);
        break;
    case Eye::Star:
        star(cr, cx, cy, 21 * s, 10 * s, 5);
        fillOutlined(cr, palette::yellow, 2.5 * s);
        shine(cr, cx - 5 * s, cy - 6 * s, 3.5 * s);
        break;
    case Eye::Heart:
        heart(cr, cx, cy + 4 * s, 40 * s);
        fillOutlined(cr, rgb(250, 84, 120), 2.5 * s);
        shine(cr, cx - 8 * s, cy - 6 * s, 3.5 * s);
        break;
    case Eye::Closed: {
        arcStroke(cr, cx, cy, 30 * s, 14 * s, 4.5 * s);
        // The arc is 30 units wide, so 15 units away from the nose is exactly its outer end, where
        // the two lashes start.
        double ox = cx - inward * 15 * s;
        cairo_move_to(cr, ox, cy);
        cairo_line_to(cr, ox - inward * 6 * s, cy - 5 * s);
        cairo_move_to(cr, ox + inward * 3 * s, cy + 4 * s);
        cairo_line_to(cr, ox - inward * 3 * s, cy + 8 * s);
        strokeOutline(cr, 3 * s);
        break;
    }
    case Eye::Bliss: arcStroke(cr, cx, cy - 2 * s, 30 * s, 18 * s, 5 * s); break;
    case Eye::Squint:
        // The sign tilts the lid down towards the nose on both sides. For the left eye the outer
        // end is at -4 - 5 = -9 units and the inner end at -4 + 5 = 1; for the right eye the two
        // ends swap.
        cairo_move_to(cr, cx - 15 * s, cy - 4 * s - inward * 5 * s);
        cairo_line_to(cr, cx + 15 * s, cy - 4 * s + inward * 5 * s);
        cairo_curve_to(cr, cx + 14 * s, cy + 14 * s, cx - 14 * s, cy + 14 * s, cx - 15 * s,
                       cy - 4 * s - inward * 5 * s);
        cairo_close_path(cr);
        darkFill(cr);
        // The brow has the lid's slope of one in three (12 over 36 against 10 over 30). It runs 2
        // units above the lid and overhangs it by 3 at both ends, so change the two tilts
        // together.
        cairo_move_to(cr, cx - 18 * s, cy - 6 * s - inward * 6 * s);
        cairo_line_to(cr, cx + 18 * s, cy - 6 * s + inward * 6 * s);
        strokeOutline(cr, 4 * s);
        break;
    case Eye::Dot:
        circle(cr, cx, cy, 7 * s);
        darkFill(cr);
        shine(cr, cx - 2 * s, cy - 2.5 * s, 2 * s);
        break;
    case Eye::Cross:
        cairo_move_to(cr, cx - 11 * s, cy - 11 * s);
        cairo_line_to(cr, cx + 11 * s, cy + 11 * s);
        cairo_move_to(cr, cx + 11 * s, cy - 11 * s);
        cairo_line_to(cr, cx - 11 * s, cy + 11 * s);
        strokeOutline(cr, 5 * s);
        break;
    case Eye::Spiral:
        cairo_move_to(cr, cx, cy);
        for (int i = 1; i <= 60; ++i) {
            // Angle and radius grow together: 60 steps of 0.3 radians make 18 radians, nearly
            // three turns, ending at radius 18 * s. The sign winds the two eyes in opposite
            // directions.
            double a = i * 0.3 * (left ? 1 : -1), r = i * 0.3 * s;
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
        strokeOutline(cr, 3 * s);
        break;
    case Eye::Ring:
        ellipse(cr, cx, cy, 15 * s, 18 * s);
        fillOutlined(cr, palette::white, 3.5 * s);
        circle(cr, cx, cy, 4.5 * s);
        darkFill(cr);
        break;
    case Eye::Line:
        cairo_move_to(cr, cx - 14 * s, cy);
        cairo_line_to(cr, cx + 14 * s, cy);
        strokeOutline(cr, 5 * s);
        break;
    // These three share the glossy eye; the star or the tears are then painted on top of it.
    case Eye::Teary:
    case Eye::Sparkle:
    case Eye::Open:
        ellipse(cr, cx, cy, 16 * s, 20 * s);
        shadedSource(cr, cx - 16 * s, cy - 20 * s, cx + 16 * s, cy + 20 * s, rgb(70, 56, 70));
        // Keeps the ellipse as the current path so that the outline can use it without building it
        // again.
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2.5 * s);
        shine(cr, cx - 5 * s, cy - 8 * s, 6 * s);
        shine(cr, cx + 6 * s, cy + 8 * s, 3 * s);
        if (eye == Eye::Sparkle) {
            star(cr, cx + 5 * s, cy - 2 * s, 5 * s, 2 * s, 4);
            fillFlat(cr, palette::white);
        }
        // The pool of tears is painted after the shines, so it tints the lower one. The drop hangs
        // on the side away from the nose and reaches 32 units below the eye's centre, well past
        // the eye itself.
        if (eye == Eye::Teary) {
            ellipse(cr, cx, cy + 14 * s, 15 * s, 6 * s);
            fillFlat(cr, kTear, 0.85);
            drawTear(cr, cx - inward * 12 * s, cy + 16 * s, 16 * s);
        }
        break;
    }
    cairo_restore(cr);
}

void drawMouth(cairo_t* cr, Mouth mouth, double cx, double cy, double scale) {
    cairo_save(cr);
    // Translating before scaling keeps cx and cy in the caller's units; scale then affects just
    // the mouth's own coordinates.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Takes the opening as a callable that must leave a closed path current, because the fill and
    // the clip both work on that path.
    auto openShape = [&](auto path, bool tongue, bool teeth) {
        path();
        cairo_set_source_rgb(cr, kMouthInside.r, kMouthInside.g, kMouthInside.b);
        cairo_fill_preserve(cr);
        // The clip confines tongue and teeth to the opening, so they can be a plain ellipse and a
        // rectangle larger than the mouth. Restoring lifts the clip again.
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        if (tongue) {
            ellipse(cr, 0, 12, 10, 7);
            fillFlat(cr, kTongue);
        }
        if (teeth) {
            cairo_rectangle(cr, -20, -20, 40, 14);
            fillFlat(cr, palette::white);
        }
        cairo_restore(cr);
        strokeOutline(cr, 2.5);
    };
    // As with the eyes, there is no default: a Mouth value without a case leaves the face without
    // a mouth.
    switch (mouth) {
    case Mouth::Smile: arcStroke(cr, 0, -2, 18, 10, 3); break;
    case Mouth::Oh: openShape([&] { ellipse(cr, 0, 0, 6, 7); }, false, false); break;
    case Mouth::OpenSmile:
        openShape(
            [&] {
                cairo_move_to(cr, -13, -6);
                cairo_curve_to(cr, -4, -3, 4, -3, 13, -6);
                cairo_curve_to(cr, 12, 16, -12, 16, -13, -6);
                cairo_close_path(cr);
            },
            true, false);
        break;
    case Mouth::Tongue:
        // The tongue is painted before the lip line so that the line lies across its flat top.
        cairo_move_to(cr, -1, 1);
        cairo_curve_to(cr, 0, 13, 11, 13, 11, 1);
        cairo_close_path(cr);
        fillOutlined(cr, kTongue, 2.2);
        cairo_move_to(cr, 6, 3);
        cairo_line_to(cr, 6, 8);
        strokeColour(cr, shade(kTongue, -0.25), 1.5);
        arcStroke(cr, 0, -1, 22, 6, 3);
        break;
    case Mouth::Laugh:
        openShape(
            [&] {
                cairo_move_to(cr, -16, -7);
                cairo_curve_to(cr, -5, -4, 5, -4, 16, -7);
                cairo_curve_to(cr, 15, 20, -15, 20, -16, -7);
                cairo_close_path(cr);
            },
            true, true);
        break;
    case Mouth::Cat:
        cairo_move_to(cr, -11, -3);
        cairo_curve_to(cr, -10, 5, -1, 5, 0, -2);
        cairo_curve_to(cr, 1, 5, 10, 5, 11, -3);
        strokeOutline(cr, 3);
        break;
    case Mouth::Grin:
        openShape([&] { roundedRect(cr, -15, -7, 30, 14, 7); }, false, false);
        // The white slab is inset by 1 unit, leaving a rim of the dark opening around the teeth.
        roundedRect(cr, -14, -6, 28, 12, 6);
        fillFlat(cr, palette::white);
        cairo_move_to(cr, -14, 0);
        cairo_line_to(cr, 14, 0);
        // Dividers at -7, 0 and 7 split the 28-unit slab into four teeth of 7 units per row.
        for (int x = -7; x <= 7; x += 7) {
            cairo_move_to(cr, x, -6);
            cairo_line_to(cr, x, 6);
        }
        strokeColour(cr, palette::midGrey, 1.2);
        // Comes last because the tooth lines run right to the slab's edge, and this stroke covers
        // their ends.
        roundedRect(cr, -15, -7, 30, 14, 7);
        strokeOutline(cr, 2.5);
        break;
    case Mouth::Sleep: openShape([&] { ellipse(cr, 0, 0, 5, 4); }, false, false); break;
    case Mouth::Flat:
        cairo_move_to(cr, -9, 0);
        cairo_curve_to(cr, -4, -2, 3, 2, 9, 1);
        strokeOutline(cr, 3);
        break;
    case Mouth::Lick:
        // The tongue curls upwards from the right corner, and the lip drawn after it crosses its
        // root.
        cairo_move_to(cr, 5, -2);
        cairo_curve_to(cr, 6, -12, 15, -12, 14, -3);
        cairo_close_path(cr);
        fillOutlined(cr, kTongue, 2.2);
        arcStroke(cr, 0, -2, 22, 10, 3);
        break;
    case Mouth::Hungry:
        openShape(
            [&] {
                cairo_move_to(cr, -10, -3);
                cairo_curve_to(cr, -4, -8, 4, -6, 10, -2);
                cairo_curve_to(cr, 8, 9, -8, 9, -10, -3);
                cairo_close_path(cr);
            },
            true, false);
        // The tear shape serves as drool, with its tip near the right corner of the mouth.
        drawTear(cr, 8, 4, 10);
        break;
    case Mouth::Pout:
        arcStroke(cr, 0, 3, 16, -9, 3);
        cairo_move_to(cr, -4, 6);
        cairo_curve_to(cr, -2, 9, 2, 9, 4, 6);
        strokeOutline(cr, 2);
        break;
    case Mouth::Wail:
        openShape(
            [&] {
                cairo_move_to(cr, -7, -7);
                cairo_curve_to(cr, -2, -9, 2, -9, 7, -7);
                cairo_curve_to(cr, 18, 12, -18, 12, -7, -7);
                cairo_close_path(cr);
            },
            true, false);
        break;
    case Mouth::Kiss:
        heart(cr, 0, 1, 16);
        fillOutlined(cr, rgb(244, 96, 124), 2);
        break;
    case Mouth::Wavy:
        cairo_move_to(cr, -13, 0);
        // Six steps of 26 / 6 units cross from -13 to 13, odd ones up to -3 and even ones down to
        // 3. The line starts at height 0 but ends on a low point.
        for (int i = 1; i <= 6; ++i) cairo_line_to(cr, -13 + i * 26.0 / 6, i % 2 ? -3 : 3);
        strokeOutline(cr, 2.5);
        break;
    case Mouth::Fangs:
        // The fangs go first so that the lip hides their tops: at x = 8 the lip curve passes at a
        // height of about 2, level with the fang's upper edge.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * 8 - 3, 1);
            cairo_line_to(cr, side * 8, 8);
            cairo_line_to(cr, side * 8 + 3, 2);
            cairo_close_path(cr);
            fillOutlined(cr, palette::white, 1.5);
        }
        arcStroke(cr, 0, -3, 26, 10, 3);
        break;
    case Mouth::BuckTeeth:
        roundedRect(cr, -6, 0, 12, 9, 2);
        fillOutlined(cr, palette::white, 2);
        cairo_move_to(cr, 0, 1);
        cairo_line_to(cr, 0, 8);
        strokeOutline(cr, 1.5);
        arcStroke(cr, 0, -2, 26, 6, 3);
        break;
    // The ends are at 4 and the arch rises 7.5 to -3.5, which keeps the frown centred on the
    // origin.
    case Mouth::Frown: arcStroke(cr, 0, 4, 18, -10, 3); break;
    case Mouth::Gritted:
        roundedRect(cr, -14, -6, 28, 12, 4);
        fillOutlined(cr, palette::white, 2.5);
        cairo_move_to(cr, -13, 0);
        cairo_line_to(cr, 13, 0);
        for (int x = -7; x <= 7; x += 7) {
            cairo_move_to(cr, x, -5);
            cairo_line_to(cr, x, 5);
        }
        strokeOutline(cr, 1.5);
        break;
    case Mouth::Puff:
        // Two bulges meeting at (-2, 0) form a small 3, like pursed lips seen blowing.
        cairo_move_to(cr, -4, -4);
        cairo_curve_to(cr, 2, -4, 2, 0, -2, 0);
        cairo_curve_to(cr, 2, 0, 2, 4, -4, 4);
        strokeOutline(cr, 2.5);
        break;
    }
    cairo_restore(cr);
}

}  // namespace art::pet
