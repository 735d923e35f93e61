/*
 * Draws hair and clothing icons with cairo, most of them picked by a plain number n. Each numbered
 * drawer splits n by remainder and division into a shape and variants, takes colours from the
 * shared tables, then paints from back to front so that later parts cover the edges of earlier
 * ones. The position and size go only to IconBox; after that the drawing uses fixed coordinates
 * around the origin, roughly -50 to 50. hair counts from 0, the other numbered drawers from 1, and
 * the last three icons take no number. Nothing is remembered between calls, so the same arguments
 * give the same icon.
 */
#include "art/ui/OutfitIcons.h"

#include "art/ui/UiKit.h"

#include <cmath>

namespace art::ui::outfit {
namespace {

// cloth() wraps with a literal 8, so the number of entries and that 8 must change together. Moving
// an entry recolours the icons that land on its position.
const Rgb kCloth[] = {palette::pink,   palette::sky,    palette::yellow, palette::green,
                      palette::purple, palette::orange, palette::mint,   palette::red};
// hair() indexes this table with % 7, so its length is tied to that number.
const Rgb kHair[] = {rgb(150, 96, 60),  rgb(250, 210, 110), rgb(90, 70, 80),   rgb(255, 150, 180),
                     rgb(200, 110, 60), rgb(150, 130, 230), rgb(120, 200, 230)};

// In C++ the remainder keeps the sign of n, so 8 is added and the remainder taken again: -1 gives
// -1, then 7, which is red. The index therefore stays within 0 to 7 for negative sums too.
Rgb cloth(int n) { return kCloth[((n % 8) + 8) % 8]; }

// Leaves no outline, unlike the parts painted through box.fill, which suits small details such as
// eyes, buttons and pompoms.
void dot(cairo_t* cr, double x, double y, double r, Rgb colour, double alpha = 1) {
    circle(cr, x, y, r);
    fillFlat(cr, colour, alpha);
}

}  // namespace

// n must be 0 or more: the hair colour index is a bare remainder, without the wrap that cloth()
// has for negative numbers. The layers go hair behind, face, top hair, fringe, bow.
void hair(cairo_t* cr, double cx, double cy, double s, int n) {
    IconBox box(cr, cx, cy, s);
    // The three choices turn over at different speeds: silhouette every step, fringe every 6,
    // length every 24, giving 120 combinations. For n = 31 that is silhouette 1, fringe 5 % 4 = 1
    // and length 1.
    const int silhouette = n % 6, fringe = (n / 6) % 4, length = (n / 24) % 5;
    // Adding n / 6 shifts the colour each time the silhouettes start over. A step of 24 adds 24 +
    // 4 = 28, a multiple of 7, so the length changes while the colour stays.
    const Rgb colour = kHair[(n + n / 6) % 7];
    // Extra length for hair hanging behind the head, 0 to 28 units; only silhouettes 1, 4 and 5
    // use it.
    const double drop = length * 7;
    // Hair behind the head.
    switch (silhouette) {
    case 1:
        roundedRect(cr, -40, -30, 80, 58 + drop, 22);
        box.fill(colour);
        break;
    case 4:
        roundedRect(cr, -42, -30, 84, 74 + drop, 24);
        box.fill(colour);
        break;
    case 5:
        circle(cr, -34, -36, 14);
        circle(cr, 34, -36, 14);
        box.fill(colour);
        // Hanging bunches appear from length 2 on, where they are 40 + 14 = 54 long; shorter hair
        // has just the two buns.
        if (length > 1) {
            roundedRect(cr, -48, -20, 14, 40 + drop, 7);
            roundedRect(cr, 34, -20, 14, 40 + drop, 7);
            box.fill(colour);
        }
        break;
    default: break;
    }
    // The face is painted over the back hair, so only what sticks out around it remains visible.
    circle(cr, 0, 6, 32);
    box.fill(palette::skin);
    // The eyes begin at y 10 - 3.5 = 6.5. The fringe shapes below reach no lower than y 4, so a
    // longer fringe would need the eyes checked.
    dot(cr, -11, 10, 3.5, palette::outline);
    dot(cr, 11, 10, 3.5, palette::outline);
    // The top of the hair.
    cairo_new_path(cr);
    switch (silhouette) {
    case 2:  // spikes
        cairo_move_to(cr, -36, 0);
        // Seven points over the upper half circle alternate between radius 36 and 50. The odd ones
        // make three spikes, the middle one (i = 3) reaching up to y -6 - 50 = -56.
        for (int i = 0; i <= 6; ++i) {
            double a = M_PI + i * M_PI / 6;
            double r = i % 2 ? 50 : 36;
            cairo_line_to(cr, r * std::cos(a), -6 + r * std::sin(a));
        }
        cairo_close_path(cr);
        break;
    case 3:  // curls
        // Neighbouring curls are about 16 apart with radius 12, so they overlap into one mass of
        // hair.
        for (int i = 0; i < 7; ++i) {
            double a = M_PI + i * M_PI / 6;
            circle(cr, 32 * std::cos(a), -4 + 30 * std::sin(a), 12);
        }
        break;
    default:
        // Cairo's y axis points down, so going from pi to 2 pi traces the upper half of the
        // circle. The hat domes rely on the same direction.
        cairo_arc(cr, 0, 0, 36, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        break;
    }
    // The winding rule keeps overlapping curls solid; under the even-odd rule their overlaps would
    // become holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    box.fill(colour);
    // The fringe over the forehead.
    switch (fringe) {
    case 0: roundedRect(cr, -30, -12, 60, 12, 5); break;
    case 1:
        cairo_move_to(cr, -32, -6);
        cairo_curve_to(cr, -10, -22, 20, -8, 32, 4);
        cairo_line_to(cr, 32, -14);
        cairo_line_to(cr, -32, -14);
        cairo_close_path(cr);
        break;
    case 2:
        cairo_move_to(cr, -32, 0);
        cairo_line_to(cr, -4, -14);
        cairo_line_to(cr, 0, -4);
        cairo_line_to(cr, 4, -14);
        cairo_line_to(cr, 32, 0);
        cairo_line_to(cr, 32, -16);
        cairo_line_to(cr, -32, -16);
        cairo_close_path(cr);
        break;
    default:
        for (int i = -1; i <= 1; ++i) circle(cr, i * 16, -8, 9);
        break;
    }
    box.fill(colour);
    // Six is even, so n and its silhouette are odd together: silhouettes 1, 3 and 5 carry the bow
    // and the others do not.
    if (n % 2) {  // a bow
        cairo_move_to(cr, 26, -30);
        cairo_line_to(cr, 14, -40);
        cairo_line_to(cr, 14, -20);
        cairo_close_path(cr);
        cairo_move_to(cr, 26, -30);
        cairo_line_to(cr, 38, -40);
        cairo_line_to(cr, 38, -20);
        cairo_close_path(cr);
        box.fill(cloth(n));
    }
}

// n starts at 1. Ten hat types repeat in order, and each further round of ten changes the colours
// and the height.
void hat(cairo_t* cr, double cx, double cy, double s, int n) {
    IconBox box(cr, cx, cy, s);
    const int type = (n - 1) % 10, variant = (n - 1) / 10;
    // The trim lies three places after the main colour in a table of eight, so the two differ. For
    // n = 23 (type 2, variant 2) the colour is cloth(25), sky, and the trim cloth(28), purple.
    const Rgb colour = cloth(n + variant), trim = cloth(n + 3 + variant);
    // Heights cycle through 1.0, 1.12 and 1.24.
    const double tall = 1.0 + 0.12 * (variant % 3);
    cairo_save(cr);
    // Moving first and scaling second makes the stretch work from the moved origin at y 24. Brims
    // lie close to that line and hardly shift, while crowns grow upwards.
    cairo_translate(cr, 0, 24);
    cairo_scale(cr, 1, tall);
    cairo_new_path(cr);
    switch (type) {
    case 0:  // beanie
        cairo_arc(cr, 0, 0, 38, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        box.fill(colour);
        dot(cr, 0, -42, 9, trim);
        roundedRect(cr, -42, -6, 84, 16, 6);
        box.fill(trim);
        break;
    case 1:  // cap
        cairo_arc(cr, -4, 0, 34, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        box.fill(colour);
        roundedRect(cr, 10, -8, 44, 12, 6);
        box.fill(trim);
        break;
    case 2:  // top hat
        roundedRect(cr, -24, -52, 48, 54, 6);
        box.fill(colour);
        // The band goes on before the brim, which then covers the lower end of the crown.
        cairo_rectangle(cr, -24, -14, 48, 10);
        fillFlat(cr, trim);
        roundedRect(cr, -44, -2, 88, 12, 6);
        box.fill(colour);
        break;
    case 3:  // sun hat
        ellipse(cr, 0, 2, 50, 12);
        box.fill(colour);
        cairo_arc(cr, 0, 0, 26, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        box.fill(colour);
        dot(cr, 18, -8, 8, trim);
        break;
    case 4:  // cone
        cairo_move_to(cr, -32, 6);
        cairo_line_to(cr, 0, -56);
        cairo_line_to(cr, 32, 6);
        cairo_close_path(cr);
        box.fill(colour);
        dot(cr, 0, -56, 8, trim);
        dot(cr, -8, -18, 5, trim);
        dot(cr, 10, -6, 5, trim);
        break;
    case 5:  // beret
        ellipse(cr, -4, -8, 44, 20);
        box.fill(colour);
        roundedRect(cr, 0, -36, 4, 10, 2);
        box.fill(trim);
        break;
    case 6:  // bucket hat
        cairo_move_to(cr, -26, -30);
        cairo_line_to(cr, 26, -30);
        cairo_line_to(cr, 34, 0);
        cairo_line_to(cr, -34, 0);
        cairo_close_path(cr);
        box.fill(colour);
        ellipse(cr, 0, 4, 48, 10);
        box.fill(trim);
        break;
    case 7:  // eared hood
        // The ears go behind the dome, but their pink centres come after it; otherwise the dome
        // would cut into them.
        circle(cr, -28, -32, 14);
        circle(cr, 28, -32, 14);
        box.fill(colour);
        cairo_arc(cr, 0, 4, 42, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        box.fill(colour);
        dot(cr, -28, -32, 6, palette::pink);
        dot(cr, 28, -32, 6, palette::pink);
        break;
    case 8:  // crown
        cairo_move_to(cr, -34, 6);
        cairo_line_to(cr, -38, -36);
        cairo_line_to(cr, -18, -14);
        cairo_line_to(cr, 0, -44);
        cairo_line_to(cr, 18, -14);
        cairo_line_to(cr, 38, -36);
        cairo_line_to(cr, 34, 6);
        cairo_close_path(cr);
        box.fill(colours::gold);
        dot(cr, 0, -8, 6, trim);
        break;
    default:  // bowler
        cairo_arc(cr, 0, 0, 30, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        box.fill(colour);
        ellipse(cr, 0, 2, 44, 9);
        box.fill(colour);
        cairo_rectangle(cr, -30, -8, 60, 7);
        fillFlat(cr, trim);
        break;
    }
    // Ends the shift and stretch begun above, so that neither outlasts the hat.
    cairo_restore(cr);
}

// n starts at 1. The bridge comes first, then each side is painted as lens, dark rim, coloured rim
// and highlight.
void glasses(cairo_t* cr, double cx, double cy, double s, int n) {
    IconBox box(cr, cx, cy, s);
    const int shape = (n - 1) % 10, variant = (n - 1) / 10;
    // A round of ten adds 10 + 3 = 13 to the sum, so one shape moves five colours on each time.
    // For n = 27 the shape is 6, the variant 2 and the frame cloth(33), sky.
    const Rgb frame = cloth(n + variant * 3);
    const Rgb lenses[] = {rgb(220, 240, 255), rgb(80, 80, 100), rgb(255, 200, 230), rgb(200, 255, 220),
                          rgb(255, 240, 170)};
    const Rgb lens = lenses[variant % 5];
    // Rim width cycles through 4, 6.5 and 9.
    const double weight = 4 + (variant % 3) * 2.5;
    // The bridge ends at x -12 and 12, inside the round lenses, whose inner edges are at 26 - 17 =
    // 9, so their rims cover its ends.
    cairo_move_to(cr, -12, -4);
    cairo_curve_to(cr, -4, -10, 4, -10, 12, -4);
    stroke(cr, palette::outline, weight + 3);
    for (int side : {-1, 1}) {
        double x = side * 26;
        cairo_new_path(cr);
        switch (shape) {
        case 0: circle(cr, x, 0, 17); break;
        case 1: ellipse(cr, x, 0, 20, 14); break;
        case 2: roundedRect(cr, x - 18, -14, 36, 28, 4); break;
        case 3: roundedRect(cr, x - 22, -11, 44, 22, 8); break;
        case 4: heart(cr, x, 2, 40); break;
        case 5: star(cr, x, 2, 21, 10, 5); break;
        case 6:
            cairo_move_to(cr, x - 20, -12);
            cairo_line_to(cr, x + 20, -14);
            cairo_curve_to(cr, x + 20, 14, x - 14, 18, x - 20, -12);
            cairo_close_path(cr);
            break;
        case 7:
            for (int k = 0; k < 6; ++k) {
                // Six corners 60 degrees apart make a hexagon; the first one has to open the path
                // before lines can follow.
                double a = k * M_PI / 3;
                if (k == 0)
                    cairo_move_to(cr, x + 18 * std::cos(a), 18 * std::sin(a));
                else
                    cairo_line_to(cr, x + 18 * std::cos(a), 18 * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        case 8:
            cairo_move_to(cr, x - 18, -12);
            cairo_line_to(cr, x + 18, -12);
            cairo_curve_to(cr, x + 18, 20, x - 18, 20, x - 18, -12);
            cairo_close_path(cr);
            break;
        default: roundedRect(cr, x - 20, -16, 40, 32, 14); break;
        }
        // Filling and stroking use up the current path, so a copy is kept and appended again
        // before each stroke. The copy belongs to this loop and must be destroyed on each pass.
        cairo_path_t* rim = cairo_copy_path(cr);
        fillFlat(cr, lens, 0.9);
        cairo_append_path(cr, rim);
        // The dark stroke is 3 wider than the coloured one, which leaves a 1.5 border on both
        // sides of the rim.
        stroke(cr, palette::outline, weight + 3);
        cairo_append_path(cr, rim);
        stroke(cr, frame, weight);
        cairo_path_destroy(rim);
        ellipse(cr, x - 6, -5, 5, 3);
        fillFlat(cr, palette::white, 0.8);
    }
}

// n starts at 1. The neckline changes every step, the cut every 5 and the pattern every 20, so 100
// combinations come before a repeat.
void shirt(cairo_t* cr, double cx, double cy, double s, int n) {
    IconBox box(cr, cx, cy, s);
    // For n = 58: neck 57 % 5 = 2, a collar; cut 11 % 4 = 3, a ruffle; pattern 2, a star. The
    // colour is cloth(61), orange, and the detail cloth(64), pink.
    const int neck = (n - 1) % 5, cut = (n - 1) / 5 % 4, pattern = (n - 1) / 20 % 5;
    const Rgb colour = cloth(n + cut), detail = cloth(n + 4 + pattern);
    // Body of the shirt by cut: tee, tank, dress, ruffle.
    cairo_new_path(cr);
    const double hem = cut == 2 ? 46 : 36;
    const double flare = cut == 2 ? 40 : 28;
    // The outline runs down the left side, along the hem and up the right side in mirrored order.
    // A change to one side needs its match in the branch further down.
    if (cut == 1) {
        cairo_move_to(cr, -18, -40);
        cairo_line_to(cr, -26, -10);
    } else {
        cairo_move_to(cr, -22, -40);
        cairo_line_to(cr, -46, -24);
        cairo_line_to(cr, -36, -6);
        cairo_line_to(cr, -26, -12);
    }
    cairo_line_to(cr, -flare, hem);
    cairo_line_to(cr, flare, hem);
    if (cut == 1) {
        cairo_line_to(cr, 26, -10);
        cairo_line_to(cr, 18, -40);
    } else {
        cairo_line_to(cr, 26, -12);
        cairo_line_to(cr, 36, -6);
        cairo_line_to(cr, 46, -24);
        cairo_line_to(cr, 22, -40);
    }
    cairo_curve_to(cr, 12, -30, -12, -30, -22, -40);
    cairo_close_path(cr);
    // The body outline serves three times: for the fill, as the clip for the pattern and for the
    // final stroke.
    cairo_path_t* body = cairo_copy_path(cr);
    box.fill(colour);
    // Pattern inside the body.
    cairo_save(cr);
    cairo_append_path(cr, body);
    // A clip can only shrink, so the surrounding save and restore are what remove it again. It
    // lets the stripes run from -50 to 50 and still end at the shirt's edge.
    cairo_clip(cr);
    cairo_new_path(cr);
    switch (pattern) {
    case 0:
        for (int i = 0; i < 4; ++i) cairo_rectangle(cr, -50, -18 + i * 16, 100, 6);
        fillFlat(cr, detail, 0.8);
        break;
    case 1:
        // Three rows of three: i = 5 is column 2, row 1, so its centre is x 24, y 6.
        for (int i = 0; i < 9; ++i) circle(cr, -24 + (i % 3) * 24, -14 + (i / 3) * 20, 4.5);
        fillFlat(cr, detail, 0.9);
        break;
    case 2:
        star(cr, 0, 8, 16, 7, 5);
        fillFlat(cr, detail);
        break;
    case 3:
        heart(cr, 0, 8, 28);
        fillFlat(cr, detail);
        break;
    default:
        roundedRect(cr, 6, -6, 16, 16, 3);
        box.fill(detail);
        break;
    }
    cairo_restore(cr);
    cairo_append_path(cr, body);
    // The pattern paints over the inner half of the first outline, so the outline is drawn again
    // once the clip is gone.
    stroke(cr, palette::outline, box.line());
    cairo_path_destroy(body);
    if (cut == 3) {
        // The ruffle comes after the clip is lifted because its circles hang below the hem.
        for (int i = 0; i < 5; ++i) circle(cr, -24 + i * 12, hem, 7);
        box.fill(detail);
    }
    // Neckline: crew, V, collar, turtleneck, bow.
    cairo_new_path(cr);
    switch (neck) {
    case 0:
        // From 0 to pi is the lower half of the circle, so the crew neck sags to y -26.
        cairo_arc(cr, 0, -38, 12, 0, M_PI);
        stroke(cr, palette::outline, box.line());
        break;
    case 1:
        cairo_move_to(cr, -12, -36);
        cairo_line_to(cr, 0, -18);
        cairo_line_to(cr, 12, -36);
        stroke(cr, palette::outline, box.line());
        break;
    case 2:
        cairo_move_to(cr, -16, -40);
        cairo_line_to(cr, -2, -24);
        cairo_line_to(cr, -18, -26);
        cairo_close_path(cr);
        cairo_move_to(cr, 16, -40);
        cairo_line_to(cr, 2, -24);
        cairo_line_to(cr, 18, -26);
        cairo_close_path(cr);
        box.fill(palette::white);
        break;
    case 3:
        roundedRect(cr, -14, -46, 28, 12, 5);
        box.fill(detail);
        break;
    default:
        cairo_move_to(cr, 0, -34);
        cairo_line_to(cr, -14, -42);
        cairo_line_to(cr, -14, -26);
        cairo_close_path(cr);
        cairo_move_to(cr, 0, -34);
        cairo_line_to(cr, 14, -42);
        cairo_line_to(cr, 14, -26);
        cairo_close_path(cr);
        box.fill(palette::red);
        break;
    }
}

// n starts at 1. For n = 14 the type is 1, a jacket, and the variant 2; the colour is cloth(44),
// purple, and the trim cloth(46), mint.
void top(cairo_t* cr, double cx, double cy, double s, int n) {
    IconBox box(cr, cx, cy, s);
    const int type = (n - 1) % 6, variant = (n - 1) / 6;
    const Rgb colour = cloth(n * 3 + variant), trim = cloth(n * 3 + variant + 2);
    // The variant is not wrapped here, so the hem drops 4 with each round of six: 30, 34, 38 and
    // so on. At n = 31 it reaches 50, and dungarees add another 10.
    const double hem = 30 + variant * 4;
    cairo_new_path(cr);
    switch (type) {
    case 0:  // vest
        // Two closed halves share one fill, leaving an 8 wide opening down the front.
        cairo_move_to(cr, -20, -40);
        cairo_line_to(cr, -30, -6);
        cairo_line_to(cr, -30, hem);
        cairo_line_to(cr, -4, hem);
        cairo_line_to(cr, -4, -8);
        cairo_close_path(cr);
        cairo_move_to(cr, 20, -40);
        cairo_line_to(cr, 30, -6);
        cairo_line_to(cr, 30, hem);
        cairo_line_to(cr, 4, hem);
        cairo_line_to(cr, 4, -8);
        cairo_close_path(cr);
        box.fill(colour);
        break;
    case 1:  // jacket
    case 5:  // cardigan
        // Both garments share this outline; below, the jacket gets yellow buttons and a pocket,
        // the cardigan buttons in the trim colour.
        cairo_move_to(cr, -22, -40);
        cairo_line_to(cr, -48, -20);
        cairo_line_to(cr, -44, 24);
        cairo_line_to(cr, -32, 24);
        cairo_line_to(cr, -32, hem);
        cairo_line_to(cr, 32, hem);
        cairo_line_to(cr, 32, 24);
        cairo_line_to(cr, 44, 24);
        cairo_line_to(cr, 48, -20);
        cairo_line_to(cr, 22, -40);
        cairo_line_to(cr, 0, -10);
        cairo_close_path(cr);
        box.fill(colour);
        cairo_move_to(cr, 0, -10);
        cairo_line_to(cr, 0, hem);
        stroke(cr, palette::outline, box.line());
        for (int i = 0; i < 3; ++i) dot(cr, 7, 2 + i * 12, 3.5, type == 1 ? palette::yellow : trim);
        if (type == 1) {
            roundedRect(cr, -26, 8, 16, 12, 3);
            box.fill(trim);
        }
        break;
    case 2:  // dungarees
        // The bib reaches down to y 6 and the trousers start at y 4, so painting them second hides
        // the seam.
        roundedRect(cr, -20, -24, 40, 30, 6);
        box.fill(colour);
        cairo_move_to(cr, -30, 4);
        cairo_line_to(cr, 30, 4);
        cairo_line_to(cr, 34, hem + 10);
        cairo_line_to(cr, 4, hem + 10);
        cairo_line_to(cr, 0, 28);
        cairo_line_to(cr, -4, hem + 10);
        cairo_line_to(cr, -34, hem + 10);
        cairo_close_path(cr);
        box.fill(colour);
        cairo_move_to(cr, -16, -24);
        cairo_line_to(cr, -20, -44);
        cairo_move_to(cr, 16, -24);
        cairo_line_to(cr, 20, -44);
        stroke(cr, palette::outline, 5);
        dot(cr, -13, -18, 4, trim);
        dot(cr, 13, -18, 4, trim);
        break;
    case 3:  // poncho
        cairo_move_to(cr, -12, -36);
        cairo_line_to(cr, 12, -36);
        cairo_line_to(cr, 48, hem);
        cairo_line_to(cr, -48, hem);
        cairo_close_path(cr);
        box.fill(colour);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -40 + i * 6, hem - 10 - i * 16);
            cairo_line_to(cr, 40 - i * 6, hem - 10 - i * 16);
        }
        stroke(cr, trim, 5);
        break;
    default:  // scarf
        roundedRect(cr, -34, -34, 68, 20, 10);
        box.fill(colour);
        roundedRect(cr, 8, -20, 18, 50 + variant * 3, 6);
        box.fill(colour);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 8, -8 + i * 14);
            cairo_line_to(cr, 26, -8 + i * 14);
        }
        stroke(cr, trim, 4);
        break;
    }
}

// n starts at 1. For n = 9 the type is 3, a rain boot, in cloth(19), green, with a cloth(22),
// mint, cuff and, as variant 1 is odd, a white sole.
void shoe(cairo_t* cr, double cx, double cy, double s, int n) {
    IconBox box(cr, cx, cy, s);
    const int type = (n - 1) % 5, variant = (n - 1) / 5;
    const Rgb colour = cloth(n * 2 + variant), trim = cloth(n * 2 + variant + 3);
    cairo_new_path(cr);
    switch (type) {
    case 0:  // sneaker
        cairo_move_to(cr, -40, 20);
        cairo_line_to(cr, -40, -14);
        cairo_curve_to(cr, -20, -14, -8, -2, 6, 0);
        cairo_curve_to(cr, 30, 2, 44, 6, 44, 20);
        cairo_close_path(cr);
        box.fill(colour);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -24 + i * 9, -8 + i * 3);
            cairo_line_to(cr, -16 + i * 9, -12 + i * 3);
        }
        stroke(cr, palette::white, 3.5);
        break;
    case 1:  // strap shoe
        cairo_move_to(cr, -38, 20);
        cairo_curve_to(cr, -40, 0, -24, -4, 0, -2);
        cairo_curve_to(cr, 30, 0, 44, 6, 42, 20);
        cairo_close_path(cr);
        box.fill(colour);
        cairo_move_to(cr, -14, -4);
        cairo_line_to(cr, -6, -18);
        cairo_line_to(cr, 6, -4);
        stroke(cr, trim, 5);
        dot(cr, 6, -4, 4, palette::yellow);
        break;
    case 2:  // ankle boot
    case 3:  // rain boot
        // Both boots share the foot; only the shaft differs, starting at y -44 or -26. Its lower
        // end goes behind the foot, which is painted next.
        roundedRect(cr, -34, type == 3 ? -44 : -26, 34, type == 3 ? 56 : 40, 6);
        box.fill(colour);
        cairo_move_to(cr, -34, 20);
        cairo_line_to(cr, -34, 0);
        cairo_line_to(cr, 20, 0);
        cairo_curve_to(cr, 38, 2, 44, 8, 44, 20);
        cairo_close_path(cr);
        box.fill(colour);
        // The cuff sits 2 above the shaft and 2 wider on each side, so its numbers must follow
        // those of the shaft.
        roundedRect(cr, -36, type == 3 ? -46 : -28, 38, 10, 4);
        box.fill(trim);
        break;
    default:  // bunny slipper
        ellipse(cr, -16, -26, 8, 18);
        ellipse(cr, 2, -28, 8, 18);
        box.fill(colour);
        ellipse(cr, 0, 4, 42, 18);
        box.fill(colour);
        dot(cr, 12, 0, 3, palette::outline);
        dot(cr, 26, 2, 3, palette::outline);
        dot(cr, 20, 10, 3.5, palette::pink);
        break;
    }
    // Painted last for all types: the sole spans y 18 to 26 and covers the lower edge of the
    // uppers.
    roundedRect(cr, -42, 18, 88, 8, 4);
    box.fill(variant % 2 ? palette::white : trim);
}

void eye(cairo_t* cr, double cx, double cy, double s) {
    IconBox box(cr, cx, cy, s);
    ellipse(cr, 0, 0, 44, 30);
    box.fill(palette::white);
    circle(cr, 0, 0, 22);
    box.fill(palette::blue);
    dot(cr, 0, 0, 10, palette::outline);
    dot(cr, -7, -8, 6, palette::white);
    for (int i = 0; i < 3; ++i) {
        // The lashes fan outwards: roots at x -20, 0 and 20 lead to tips at -26, 0 and 26, all in
        // one stroke.
        cairo_move_to(cr, -20 + i * 20, -30);
        cairo_line_to(cr, -26 + i * 26, -42);
    }
    stroke(cr, palette::outline, 4);
}

void pants(cairo_t* cr, double cx, double cy, double s) {
    IconBox box(cr, cx, cy, s);
    cairo_move_to(cr, -32, -36);
    cairo_line_to(cr, 32, -36);
    cairo_line_to(cr, 36, 40);
    cairo_line_to(cr, 6, 40);
    cairo_line_to(cr, 0, -4);
    cairo_line_to(cr, -6, 40);
    cairo_line_to(cr, -36, 40);
    cairo_close_path(cr);
    box.fill(palette::blue);
    // The waistband repeats the left edge, top and width of the trousers' upper edge, so they must
    // move together.
    cairo_rectangle(cr, -32, -36, 64, 10);
    fillFlat(cr, shade(palette::blue, -0.3));
    dot(cr, 0, -31, 3, palette::yellow);
}

void romper(cairo_t* cr, double cx, double cy, double s, bool longSleeves) {
    IconBox box(cr, cx, cy, s);
    // Sleeve ends lie at y 30 when long and y -2 when short; the rest of the drawing is the same
    // for both.
    const double cuff = longSleeves ? 30 : -2;
    for (int side : {-1, 1}) {
        // Multiplying x by side mirrors one sleeve into two. They are painted before the body,
        // which then covers their inner ends.
        cairo_move_to(cr, side * 20, -38);
        cairo_line_to(cr, side * 44, -20 + (longSleeves ? 0 : 0));
        cairo_line_to(cr, side * 48, cuff);
        cairo_line_to(cr, side * 34, cuff + 2);
        cairo_line_to(cr, side * 28, -10);
        cairo_close_path(cr);
        box.fill(palette::sky);
    }
    cairo_move_to(cr, -22, -40);
    cairo_curve_to(cr, -12, -30, 12, -30, 22, -40);
    cairo_line_to(cr, 28, 24);
    cairo_line_to(cr, 30, 42);
    cairo_line_to(cr, -30, 42);
    cairo_line_to(cr, -28, 24);
    cairo_close_path(cr);
    box.fill(palette::sky);
    for (int i = 0; i < 3; ++i) dot(cr, 0, -18 + i * 14, 4, palette::white);
    roundedRect(cr, -30, 34, 60, 8, 4);
    box.fill(palette::white);
}

}  // namespace art::ui::outfit
