/*
 * Paints pictograms with Cairo in a box of 100 by 100 units whose origin is the icon's centre, y
 * growing downwards. The Box at the top of each function sets up these coordinates and undoes them
 * when the function returns. Shapes are laid back to front: a path is built, then spent by a fill
 * or stroke, and later shapes hide the edges and ends of earlier ones. box.line() gives the
 * outline width in the same units, while widths written as plain numbers grow and shrink with the
 * icon.
 */
#include "art/ui/UiIcons.h"

#include "art/ui/UiKit.h"

#include <cmath>

namespace art::ui::icon {
namespace {

using Box = IconBox;

// The context argument is ignored: the box draws on the context it was built with, so both must be
// the same one.
void fill(cairo_t*, const Box& box, Rgb colour) { box.fill(colour); }

}  // namespace

void bottle(cairo_t* cr, double cx, double cy, double s, Rgb milk, Rgb cap) {
    Box box(cr, cx, cy, s);
    // teat, collar, bottle
    cairo_move_to(cr, -9, -28);
    cairo_curve_to(cr, -10, -44, -4, -49, 0, -49);
    cairo_curve_to(cr, 4, -49, 10, -44, 9, -28);
    cairo_close_path(cr);
    fill(cr, box, rgb(255, 214, 150));
    roundedRect(cr, -20, -32, 40, 13, 5);
    fill(cr, box, cap);
    roundedRect(cr, -22, -20, 44, 68, 14);
    fill(cr, box, rgb(246, 250, 255));
    // The milk is a plain rectangle from y = -2 down to 58, cut to the bottle by the clip. The
    // save and restore pair keeps that clip from cutting the later shapes.
    cairo_save(cr);
    roundedRect(cr, -22, -20, 44, 68, 14);
    cairo_clip(cr);
    cairo_rectangle(cr, -30, -2, 60, 60);
    fillShaded(cr, milk);
    cairo_restore(cr);
    // The milk has covered the inner half of the bottle's outline, so the outline is stroked once
    // more on top.
    roundedRect(cr, -22, -20, 44, 68, 14);
    stroke(cr, palette::outline, box.line());
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 10, 4 + i * 12);
        cairo_line_to(cr, 20, 4 + i * 12);
        stroke(cr, palette::outline, box.line() * 0.6, 0.5);
    }
    roundedRect(cr, -15, -15, 7, 50, 3.5);
    fillFlat(cr, palette::white, 0.6);
}

void flask(cairo_t* cr, double cx, double cy, double s, Rgb liquid, int shape) {
    Box box(cr, cx, cy, s);
    // cairo_save does not cover the current path, so anything left in it would end up in the
    // copied glass outline below.
    cairo_new_path(cr);
    // Shapes repeat every four: 5 gives the cone, like 1. A negative remainder such as -1 falls to
    // the heart bottle.
    switch (shape % 4) {
    case 0:  // round flask
        cairo_move_to(cr, -9, -30);
        cairo_line_to(cr, -9, -12);
        cairo_curve_to(cr, -44, -4, -38, 46, 0, 46);
        cairo_curve_to(cr, 38, 46, 44, -4, 9, -12);
        cairo_line_to(cr, 9, -30);
        cairo_close_path(cr);
        break;
    case 1:  // cone
        cairo_move_to(cr, -9, -30);
        cairo_line_to(cr, -9, -8);
        cairo_line_to(cr, -36, 38);
        cairo_curve_to(cr, -38, 46, -34, 47, -28, 47);
        cairo_line_to(cr, 28, 47);
        cairo_curve_to(cr, 34, 47, 38, 46, 36, 38);
        cairo_line_to(cr, 9, -8);
        cairo_line_to(cr, 9, -30);
        cairo_close_path(cr);
        break;
    case 2:  // tall vial
        roundedRect(cr, -17, -30, 34, 77, 14);
        break;
    default:  // heart bottle
        cairo_move_to(cr, -9, -30);
        cairo_line_to(cr, -9, -10);
        cairo_curve_to(cr, -50, -22, -50, 22, 0, 47);
        cairo_curve_to(cr, 50, 22, 50, -22, 9, -10);
        cairo_line_to(cr, 9, -30);
        cairo_close_path(cr);
        break;
    }
    // The outline is needed three times, for the fill, the clip and the last stroke, so it is kept
    // as a copy. The copy belongs to this function and must be destroyed after its last use.
    cairo_path_t* glass = cairo_copy_path(cr);
    fill(cr, box, rgb(236, 246, 255));
    cairo_save(cr);
    cairo_append_path(cr, glass);
    cairo_clip(cr);
    // The liquid's surface is flat at y = 6. Its lower edge, 56, lies below every flask's bottom
    // (46 or 47), so the clip alone shapes it there.
    cairo_rectangle(cr, -50, 6, 100, 50);
    fillShaded(cr, liquid);
    circle(cr, -8, 20, 4);
    circle(cr, 6, 30, 3);
    fillFlat(cr, palette::white, 0.6);
    cairo_restore(cr);
    // Stroked after the restore, because the clip would cut away the outer half of the line.
    cairo_append_path(cr, glass);
    stroke(cr, palette::outline, box.line());
    cairo_path_destroy(glass);
    // The stopper ends at y = -28, two units below the top of the neck at -30, which hides the
    // neck's upper edge.
    roundedRect(cr, -14, -44, 28, 16, 5);
    fill(cr, box, colours::wood);
    ellipse(cr, -14, 0, 4, 12);
    fillFlat(cr, palette::white, 0.55);
}

void bolt(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
    Box box(cr, cx, cy, s);
    cairo_move_to(cr, 8, -48);
    cairo_line_to(cr, -28, 6);
    cairo_line_to(cr, -4, 6);
    cairo_line_to(cr, -12, 48);
    cairo_line_to(cr, 28, -8);
    cairo_line_to(cr, 4, -8);
    cairo_close_path(cr);
    fill(cr, box, colour);
}

void heartCross(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
    Box box(cr, cx, cy, s);
    heart(cr, 0, 4, 92);
    fill(cr, box, colour);
    // Both bars go into one path and one fill, so the 0.95 alpha is not laid twice where they
    // cross.
    roundedRect(cr, -6, -18, 12, 36, 3);
    roundedRect(cr, -18, -6, 36, 12, 3);
    fillFlat(cr, palette::white, 0.95);
}

void smiley(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
    Box box(cr, cx, cy, s);
    circle(cr, 0, 0, 44);
    fill(cr, box, colour);
    ellipse(cr, -15, -10, 5.5, 8);
    ellipse(cr, 15, -10, 5.5, 8);
    fillFlat(cr, palette::outline);
    cairo_move_to(cr, -24, 8);
    // With both control points at y = 32 the curve's lowest point is 0.25 * 8 + 0.75 * 32 = 26.
    // Closing the path adds the straight upper lip at y = 8.
    cairo_curve_to(cr, -16, 32, 16, 32, 24, 8);
    cairo_close_path(cr);
    fillFlat(cr, palette::outline);
    ellipse(cr, 0, 20, 10, 5);
    fillFlat(cr, palette::pink);
}

void camera(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    roundedRect(cr, -16, -34, 32, 16, 5);
    fill(cr, box, palette::midGrey);
    roundedRect(cr, -44, -24, 88, 60, 14);
    fill(cr, box, rgb(96, 106, 130));
    circle(cr, 0, 6, 23);
    fill(cr, box, palette::white);
    circle(cr, 0, 6, 15);
    fill(cr, box, rgb(80, 150, 230));
    circle(cr, -5, 1, 5);
    fillFlat(cr, palette::white, 0.8);
    circle(cr, 32, -13, 5);
    fillFlat(cr, palette::yellow);
}

void roller(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    // The wire comes first because both its ends must disappear: the start at (34, -20) under the
    // roller, the end at (0, 22) under the grip, which begins at y = 20.
    cairo_move_to(cr, 34, -20);
    cairo_line_to(cr, 42, -20);
    cairo_line_to(cr, 42, 0);
    cairo_line_to(cr, 0, 8);
    cairo_line_to(cr, 0, 22);
    stroke(cr, palette::outline, box.line() * 2.2);
    roundedRect(cr, -40, -40, 76, 30, 12);
    fill(cr, box, palette::pink);
    cairo_move_to(cr, -30, -28);
    cairo_line_to(cr, 20, -28);
    stroke(cr, palette::white, 4, 0.6);
    roundedRect(cr, -8, 20, 16, 28, 6);
    fill(cr, box, colours::wood);
}

void arrow(cairo_t* cr, double cx, double cy, double s, int dir, Rgb colour) {
    Box box(cr, cx, cy, s);
    // A dir of -1 mirrors the arrow about the icon's centre, which works only after the box has
    // moved the origin there. Use only 1 or -1: 0 would make the matrix singular and put the
    // context into an error state.
    cairo_scale(cr, dir, 1);
    cairo_move_to(cr, 40, 0);
    cairo_line_to(cr, -4, -40);
    cairo_line_to(cr, -4, -18);
    cairo_line_to(cr, -38, -18);
    cairo_line_to(cr, -38, 18);
    cairo_line_to(cr, -4, 18);
    cairo_line_to(cr, -4, 40);
    cairo_close_path(cr);
    fill(cr, box, colour);
}

void fridge(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    roundedRect(cr, -30, -48, 60, 96, 12);
    fill(cr, box, rgb(190, 230, 250));
    // The line parts the front into an upper door 36 units high and a lower one of 60. Each gets
    // its own handle below.
    cairo_move_to(cr, -30, -12);
    cairo_line_to(cr, 30, -12);
    stroke(cr, palette::outline, box.line());
    roundedRect(cr, 16, -38, 6, 18, 3);
    roundedRect(cr, 16, -2, 6, 26, 3);
    fillFlat(cr, palette::outline);
    roundedRect(cr, -22, -42, 8, 26, 4);
    fillFlat(cr, palette::white, 0.6);
    circle(cr, -12, 8, 6);
    fillFlat(cr, palette::red);
    star(cr, -14, 30, 7, 3, 5);
    fillFlat(cr, palette::yellow);
}

void cabinet(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    roundedRect(cr, -40, -44, 80, 88, 12);
    fill(cr, box, palette::white);
    cairo_move_to(cr, 0, 12);
    cairo_line_to(cr, 0, 36);
    stroke(cr, palette::midGrey, box.line());
    roundedRect(cr, -10, 18, 6, 12, 3);
    roundedRect(cr, 4, 18, 6, 12, 3);
    fillFlat(cr, palette::midGrey);
    // Both bars are 38 long and 16 thick and share the centre (0, -15): -34 + 19 and -23 + 8. Move
    // them together to keep the cross even.
    roundedRect(cr, -8, -34, 16, 38, 3);
    roundedRect(cr, -19, -23, 38, 16, 3);
    fillFlat(cr, palette::red);
}

void wardrobe(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    roundedRect(cr, -38, -48, 76, 92, 10);
    fill(cr, box, colours::wood);
    // The doors span -31 to -2 and 2 to 31, so a 4 unit strip of the darker body stays between
    // them as the seam.
    roundedRect(cr, -31, -40, 29, 76, 6);
    roundedRect(cr, 2, -40, 29, 76, 6);
    fill(cr, box, shade(colours::wood, 0.25));
    circle(cr, -7, -2, 3.5);
    circle(cr, 7, -2, 3.5);
    fillFlat(cr, colours::gold);
    roundedRect(cr, -34, 42, 10, 8, 2);
    roundedRect(cr, 24, 42, 10, 8, 2);
    fillFlat(cr, palette::outline);
}

void gamepad(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -30, -22);
    cairo_line_to(cr, 30, -22);
    // The right grip; the second pair of curves repeats its points with x negated, so a change
    // here needs the same change there.
    cairo_curve_to(cr, 50, -22, 54, 24, 44, 32);
    cairo_curve_to(cr, 34, 40, 26, 22, 18, 14);
    cairo_line_to(cr, -18, 14);
    cairo_curve_to(cr, -26, 22, -34, 40, -44, 32);
    cairo_curve_to(cr, -54, 24, -50, -22, -30, -22);
    cairo_close_path(cr);
    fill(cr, box, palette::purple);
    // The two bars of the direction pad share the centre (-23, -4).
    roundedRect(cr, -34, -8, 22, 8, 2);
    roundedRect(cr, -27, -15, 8, 22, 2);
    fillFlat(cr, palette::outline);
    circle(cr, 22, -10, 5.5);
    fillFlat(cr, palette::red);
    circle(cr, 32, 0, 5.5);
    fillFlat(cr, palette::yellow);
    circle(cr, 12, 0, 5.5);
    fillFlat(cr, palette::green);
}

void bag(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    // With y pointing down, the arc from pi to 2 pi runs over the top. It needs an empty path,
    // since Cairo would otherwise join the old current point to its start. Its ends at y = -20
    // vanish behind the bag, whose top is at -22.
    cairo_arc(cr, 0, -20, 18, M_PI, 2 * M_PI);
    stroke(cr, palette::outline, box.line() * 2.2);
    cairo_move_to(cr, -36, -22);
    cairo_line_to(cr, 36, -22);
    cairo_line_to(cr, 42, 44);
    cairo_line_to(cr, -42, 44);
    cairo_close_path(cr);
    fill(cr, box, colours::coral);
    heart(cr, 0, 12, 34);
    fillFlat(cr, palette::white, 0.9);
}

void bucket(cairo_t* cr, double cx, double cy, double s, Rgb paint) {
    Box box(cr, cx, cy, s);
    cairo_arc(cr, 0, -14, 34, M_PI, 2 * M_PI);
    stroke(cr, palette::outline, box.line() * 1.4);
    cairo_move_to(cr, -36, -14);
    cairo_line_to(cr, 36, -14);
    cairo_line_to(cr, 28, 44);
    cairo_line_to(cr, -28, 44);
    cairo_close_path(cr);
    fill(cr, box, palette::lightGrey);
    ellipse(cr, 0, -14, 36, 9);
    fill(cr, box, paint);
    // The drip is left open at the top. Cairo closes a path for filling but not for stroking, so
    // no line parts the drip from the paint it runs out of.
    cairo_move_to(cr, 20, -10);
    cairo_curve_to(cr, 24, 6, 16, 10, 22, 22);
    cairo_curve_to(cr, 28, 12, 30, 0, 30, -12);
    fill(cr, box, paint);
}

void paperRoll(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    cairo_rectangle(cr, -20, -16, 56, 62);
    fill(cr, box, rgb(170, 220, 250));
    for (int i = 0; i < 3; ++i) {
        // The stars zigzag down the sheet: (1, -2), (15, 16) and (1, 34).
        star(cr, 8 + (i % 2) * 14 - 7, -2 + i * 18, 6, 2.6, 5);
        fillFlat(cr, palette::white, 0.9);
    }
    roundedRect(cr, -40, -44, 76, 30, 15);
    fill(cr, box, rgb(170, 220, 250));
    circle(cr, -26, -29, 11);
    fill(cr, box, rgb(130, 190, 240));
    circle(cr, -26, -29, 4);
    fillFlat(cr, palette::outline);
}

void floorTiles(cairo_t* cr, double cx, double cy, double s, bool patterned) {
    Box box(cr, cx, cy, s);
    cairo_move_to(cr, -28, -30);
    cairo_line_to(cr, 28, -30);
    cairo_line_to(cr, 48, 36);
    cairo_line_to(cr, -48, 36);
    cairo_close_path(cr);
    // Kept for the clip and for the final outline, which has to lie over the tiles and the ends of
    // the joints.
    cairo_path_t* outline = cairo_copy_path(cr);
    fill(cr, box, patterned ? rgb(255, 214, 160) : rgb(226, 176, 130));
    if (patterned) {
        cairo_save(cr);
        cairo_append_path(cr, outline);
        cairo_clip(cr);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) {
                // Only cells with an even row + col are added, which gives the checker: columns 0
                // and 2 in the first row, 1 and 3 in the second.
                if ((row + col) % 2) continue;
                double y0 = -30 + row * 22, y1 = y0 + 22;
                // Half the floor's width grows evenly from 28 at y = -30 to 48 at y = 36. For row
                // 0 that is w0 = 28 and w1 = 28 + 22 * 20 / 66 = 34.67, so column 2 spans 0 to 14
                // at its top and 0 to 17.33 at its bottom.
                double w0 = 28 + (y0 + 30) * 20 / 66, w1 = 28 + (y1 + 30) * 20 / 66;
                cairo_move_to(cr, -w0 + col * w0 / 2, y0);
                cairo_line_to(cr, -w0 + (col + 1) * w0 / 2, y0);
                cairo_line_to(cr, -w1 + (col + 1) * w1 / 2, y1);
                cairo_line_to(cr, -w1 + col * w1 / 2, y1);
                cairo_close_path(cr);
            }
        fillFlat(cr, colours::coral, 0.8);
        cairo_restore(cr);
    } else {
        for (int i = 1; i < 3; ++i) {
            // The same slope as the floor's sides, so the joints end on its edges: 34.67 at y = -8
            // and 41.33 at y = 14. The 66.0 matters, as whole-number division would cut 6.67 to 6.
            double y = -30 + i * 22, w = 28 + i * 22 * 20 / 66.0;
            cairo_move_to(cr, -w, y);
            cairo_line_to(cr, w, y);
            stroke(cr, palette::outline, box.line() * 0.5, 0.5);
        }
    }
    cairo_append_path(cr, outline);
    stroke(cr, palette::outline, box.line());
    cairo_path_destroy(outline);
}

void lamp(cairo_t* cr, double cx, double cy, double s, Rgb shadeColour) {
    Box box(cr, cx, cy, s);
    roundedRect(cr, -4, -8, 8, 44, 3);
    fill(cr, box, colours::wood);
    ellipse(cr, 0, 40, 26, 8);
    fill(cr, box, colours::wood);
    // The shade comes last and reaches down to y = -6, over the top of the post at -8.
    cairo_move_to(cr, -18, -46);
    cairo_line_to(cr, 18, -46);
    cairo_line_to(cr, 34, -6);
    cairo_line_to(cr, -34, -6);
    cairo_close_path(cr);
    fill(cr, box, shadeColour);
}

void showerHead(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
    Box box(cr, cx, cy, s);
    // The pipe is stroked twice along the same path, 13 wide in dark and then 7 in grey, which
    // leaves a rim of 3 on each side. The path is built again because the first stroke uses it up.
    cairo_move_to(cr, 30, 46);
    cairo_line_to(cr, 30, -20);
    cairo_curve_to(cr, 30, -40, 10, -40, 4, -30);
    stroke(cr, palette::outline, 13);
    cairo_move_to(cr, 30, 46);
    cairo_line_to(cr, 30, -20);
    cairo_curve_to(cr, 30, -40, 10, -40, 4, -30);
    stroke(cr, palette::midGrey, 7);
    cairo_move_to(cr, -30, -6);
    cairo_curve_to(cr, -30, -34, 18, -34, 18, -6);
    cairo_close_path(cr);
    fill(cr, box, colour);
    for (int i = 0; i < 4; ++i) {
        // The four jets start 12 apart and end 13 apart, so they spread a little on the way down.
        cairo_move_to(cr, -22 + i * 12, 4);
        cairo_line_to(cr, -26 + i * 13, 26);
        stroke(cr, rgb(110, 190, 250), 5);
    }
}

void soapBar(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
    Box box(cr, cx, cy, s);
    roundedRect(cr, -42, -14, 84, 40, 16);
    fill(cr, box, colour);
    roundedRect(cr, -30, -8, 40, 8, 4);
    fillFlat(cr, palette::white, 0.6);
    circle(cr, -16, -30, 10);
    circle(cr, 8, -36, 7);
    circle(cr, 26, -24, 12);
    fill(cr, box, rgb(220, 240, 255));
}

void trophy(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    // Each handle is a whole ring, dark at width 9 and gold at 4. The cup drawn afterwards hides
    // the inner part, so the rings have to come first.
    for (int side : {-1, 1}) {
        cairo_arc(cr, side * 28, -22, 14, 0, 2 * M_PI);
        stroke(cr, palette::outline, 9);
        cairo_arc(cr, side * 28, -22, 14, 0, 2 * M_PI);
        stroke(cr, colours::gold, 4);
    }
    cairo_move_to(cr, -32, -42);
    cairo_line_to(cr, 32, -42);
    cairo_curve_to(cr, 32, 0, 14, 12, 0, 12);
    cairo_curve_to(cr, -14, 12, -32, 0, -32, -42);
    cairo_close_path(cr);
    fill(cr, box, colours::gold);
    roundedRect(cr, -7, 10, 14, 20, 3);
    fill(cr, box, colours::gold);
    roundedRect(cr, -24, 28, 48, 16, 5);
    fill(cr, box, colours::wood);
    star(cr, 0, -20, 13, 6, 5);
    fillFlat(cr, palette::white, 0.85);
}

void photo(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    cairo_save(cr);
    // About 7 degrees anticlockwise, since positive angles turn clockwise with y pointing down.
    // The restore at the end must pair with the save above, or the box's own restore would undo
    // the wrong state.
    cairo_rotate(cr, -0.12);
    roundedRect(cr, -40, -38, 80, 76, 6);
    fill(cr, box, palette::white);
    // The picture leaves a white border of 8 at the top and sides and 20 at the bottom, as on an
    // instant print. The hills below stand on its lower edge, y = 18.
    cairo_rectangle(cr, -32, -30, 64, 48);
    fillFlat(cr, rgb(150, 210, 250));
    cairo_move_to(cr, -32, 18);
    cairo_line_to(cr, -10, -6);
    cairo_line_to(cr, 6, 8);
    cairo_line_to(cr, 16, -2);
    cairo_line_to(cr, 32, 18);
    cairo_close_path(cr);
    fillFlat(cr, palette::green);
    circle(cr, 18, -18, 7);
    fillFlat(cr, palette::yellow);
    cairo_restore(cr);
}

void bigStar(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    star(cr, 0, 3, 48, 22, 5);
    fill(cr, box, palette::yellow);
    ellipse(cr, -10, -10, 7, 5);
    fillFlat(cr, palette::white, 0.7);
}

void padlock(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    // The arc ends on the right and runs on into the right leg; the left leg is a separate piece
    // whose round cap hides the joint at (-22, -14). Both legs end at y = 0, behind the body that
    // starts at -6.
    cairo_arc(cr, 0, -14, 22, M_PI, 2 * M_PI);
    cairo_line_to(cr, 22, 0);
    cairo_move_to(cr, -22, 0);
    cairo_line_to(cr, -22, -14);
    stroke(cr, palette::outline, 17);
    cairo_arc(cr, 0, -14, 22, M_PI, 2 * M_PI);
    cairo_line_to(cr, 22, 0);
    cairo_move_to(cr, -22, 0);
    cairo_line_to(cr, -22, -14);
    stroke(cr, palette::midGrey, 10);
    roundedRect(cr, -36, -6, 72, 54, 10);
    fill(cr, box, colours::gold);
    circle(cr, 0, 14, 7);
    fillFlat(cr, palette::outline);
    roundedRect(cr, -3, 16, 6, 16, 3);
    fillFlat(cr, palette::outline);
}

void check(cairo_t* cr, double cx, double cy, double s) {
    Box box(cr, cx, cy, s);
    circle(cr, 0, 0, 46);
    fill(cr, box, palette::green);
    cairo_move_to(cr, -24, 0);
    cairo_line_to(cr, -6, 18);
    cairo_line_to(cr, 26, -18);
    stroke(cr, palette::outline, 18);
    cairo_move_to(cr, -24, 0);
    cairo_line_to(cr, -6, 18);
    cairo_line_to(cr, 26, -18);
    stroke(cr, palette::white, 10);
}

void cross(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
    Box box(cr, cx, cy, s);
    // One pass strokes both diagonals in dark, the next both in colour, leaving a rim of 5.
    // Finishing one bar before the other would draw a dark edge across the middle.
    for (double width : {24.0, 14.0}) {
        cairo_move_to(cr, -30, -30);
        cairo_line_to(cr, 30, 30);
        cairo_move_to(cr, 30, -30);
        cairo_line_to(cr, -30, 30);
        stroke(cr, width > 20 ? palette::outline : colour, width);
    }
}

void plus(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
    Box box(cr, cx, cy, s);
    // Two passes as in cross(), with a rim of 5.5. Round caps add 14 to each arm, so the plus
    // reaches 48 of the 50 units.
    for (double width : {28.0, 17.0}) {
        cairo_move_to(cr, 0, -34);
        cairo_line_to(cr, 0, 34);
        cairo_move_to(cr, -34, 0);
        cairo_line_to(cr, 34, 0);
        stroke(cr, width > 20 ? palette::outline : colour, width);
    }
}

void coinPile(cairo_t* cr, double cx, double cy, double s, int coins) {
    Box box(cr, cx, cy, s);
    // A stack on the left and loose coins in front, more coins for a bigger pack.
    int stack = 2 + coins;
    // Drawn from the bottom up so that each disc overlaps the one below. For coins = 3 there are
    // five, at y = 34, 25, 16, 7 and -2.
    for (int i = 0; i < stack; ++i) {
        ellipse(cr, -16, 34 - i * 9, 24, 9);
        fill(cr, box, colours::gold);
    }
    // The loose coins alternate between x = 16 and 32 and climb 16 each. The fifth sits at y = -34
    // and reaches about -50, so more than five leave the box.
    for (int i = 0; i < coins; ++i) coin(cr, 16 + (i % 2) * 16, 30 - i * 16, 16);
    twinkle(cr, 34, -36, 12, palette::white, 0.95);
}

}  // namespace art::ui::icon
