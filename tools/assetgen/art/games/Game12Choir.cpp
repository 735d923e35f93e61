// The choir game: the garden stage, the two planks the singers stand on, the leaf garland, the
// score board, the pig, dog and chicken in parts (with their singing faces) and seven notes.
//   game_asset/choir_bg.png choir_bgPapan.png choir_bgDaun.png choir_scoreboard.png
//   pig:     choir_kepala-babi.png choir_mata-babi1.png choir_mata-babi2.png choir_idung-babi1.png
//            choir_badan-babi.png choir_tangan-babi1.png choir_tangan-babi2.png
//            choir_kaki-babi1.png choir_kaki-babi2.png
//   dog:     choir_anjing-kepala.png choir_anjing-body.png choir_anjing-mulut1.png .. mulut3.png
//   chicken: choir_ayam-kepala.png choir_mulutayam1.png choir_mulutayam2.png
//            choir_mata-ayam1.png choir_mata-ayam2.png choir_ayam-body.png
//            choir_ayam-tangan1.png choir_ayam-tangan2.png choir_ayam-kaki1.png choir_ayam-kaki2.png
//   notes:   choir_not1.png .. choir_not7.png

#include "art/games/GameKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::games;

// The base colours tie an animal's separate pictures together: head, body and limbs take them
// directly or through shade(), so a part given its own literal would stop matching.
const Rgb kPig = rgb(255, 182, 196);
const Rgb kDog = rgb(230, 186, 130);
const Rgb kDogEar = rgb(170, 116, 76);
const Rgb kHen = rgb(255, 252, 244);
const Rgb kBeak = rgb(255, 180, 60);

// Wraps a drawing so that x becomes w - x: at w 36, a point at 3 lands on 33. The drawing is
// captured by value because the parameter is gone once this returns. The flip is not undone, so
// later drawing on the same context would be flipped too.
Draw mirrored(Draw draw) {
    return [draw](cairo_t* cr, int w, int h) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
        draw(cr, w, h);
    };
}

void garden(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h, rgb(140, 206, 250), rgb(230, 248, 255));
    // The hills are whole ellipses whose lower parts the lawn rectangle then hides. At h 800 the
    // first one peaks at y 350 and the lawn starts at 440, so only the part between shows; the
    // hills must therefore be drawn first.
    ellipse(cr, 120, h - 330, 260, 120);
    fillFlat(cr, rgb(160, 220, 150));
    ellipse(cr, 380, h - 320, 260, 140);
    fillFlat(cr, rgb(140, 206, 140));
    cairo_rectangle(cr, 0, h - 360, w, 360);
    fillFlat(cr, rgb(150, 214, 130));
    Scatter scatter(13);
    for (int i = 0; i < 20; ++i) {
        // x is drawn before y, and each flower uses up two values of the sequence, so an extra
        // draw in this loop would move the flowers that follow.
        double x = scatter.range(10, w - 10), y = scatter.range(h - 340, h - 10);
        for (int p = 0; p < 5; ++p) {
            // 1.2566 is a fifth of a full turn in radians, which spaces the five petals evenly.
            // Flowers 0, 3, 6 and so on are yellow, the others white.
            circle(cr, x + 5 * std::cos(p * 1.2566), y + 5 * std::sin(p * 1.2566), 3.5);
            fillFlat(cr, i % 3 ? palette::white : palette::yellow, 0.9);
        }
    }
}

void plank(cairo_t* cr, int w, int h) {
    // Starts 6 left of the picture and ends 6 right of it, so the rounded ends are cut off and the
    // plank seems to run on past both sides.
    roundedRect(cr, -6, 3, w + 12, h - 6, 10);
    fillOutlined(cr, rgb(200, 140, 90), 4);
    roundedRect(cr, -6, 3, w + 12, 12, 6);
    fillOutlined(cr, rgb(226, 170, 116), 3);
    // The seams stand at x 80 to 400 and begin at y 16, just under the light top strip, which ends
    // at 15.
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, i * 80, 16);
        cairo_line_to(cr, i * 80, h - 4);
    }
    cairo_set_source_rgba(cr, 0.45, 0.28, 0.18, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void garland(cairo_t* cr, int w, int h) {
    Scatter scatter(14);
    for (int i = 0; i < 16; ++i) {
        double x = i * 32.0, y = 20 + scatter.range(0, 40);
        // Save and restore give each leaf its own pivot and turn; without them the transforms
        // would pile up from leaf to leaf.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Positive angles turn clockwise on screen, and about 1.57 points straight down, so 0.6 to
        // 2.4 lets the leaves hang to either side of vertical.
        cairo_rotate(cr, scatter.range(0.6, 2.4));
        ellipse(cr, 34, 0, 40, 16);
        fillOutlined(cr, i % 2 ? rgb(96, 180, 100) : rgb(130, 206, 110), 3);
        cairo_restore(cr);
    }
    // The vine comes after the leaves so that it covers their stem ends. Its middle sags to (30 +
    // 3*80 + 3*80 + 30) / 8 = 67.5, between the berry heights of 62 and 72.
    cairo_move_to(cr, 0, 30);
    cairo_curve_to(cr, w * 0.3, 80, w * 0.7, 80, w, 30);
    strokeOutline(cr, 4);
    for (int i = 0; i < 6; ++i) {
        circle(cr, 40 + i * 80, 62 + (i % 2) * 10, 9);
        fillOutlined(cr, i % 2 ? palette::pink : palette::yellow, 2.5);
    }
    (void)h;
}

// gap is the distance from the middle to one eye, not between the two. With 70 x 24 and gap 24 the
// eyes centre on x 11 and 59 with radius 8.64. Both highlights shift left, so the light seems to
// come from one side.
void eyesOpen(cairo_t* cr, int w, int h, double gap) {
    for (int side : {-1, 1}) {
        double x = w / 2.0 + side * gap;
        circle(cr, x, h / 2.0, h * 0.36);
        fillFlat(cr, palette::outline);
        circle(cr, x - h * 0.1, h / 2.0 - h * 0.12, h * 0.13);
        fillFlat(cr, palette::white);
    }
}

void eyesHappy(cairo_t* cr, int w, int h, double gap) {
    for (int side : {-1, 1}) {
        double x = w / 2.0 + side * gap;
        // cairo_arc draws a line from any current point to its start, so the path is cleared
        // first.
        cairo_new_path(cr);
        // With y pointing down, the angles from 1.1 to 1.9 pi pass over the top of the circle,
        // giving an arched, smiling eye.
        cairo_arc(cr, x, h * 0.7, h * 0.35, M_PI * 1.1, M_PI * 1.9);
        strokeOutline(cr, 3.5);
    }
}

// Pig. The eyes and snout are children of the head at (66.5, 77.5) and (68.5, 51) from its
// bottom left.
void pigHead(cairo_t* cr, int w, int h) {
    // The ears go first so that the head ellipse, whose top is at y 20 in the 136 x 116 picture,
    // covers their lower ends. side also tilts each tip outwards.
    for (int side : {-1, 1}) {
        double x = w / 2.0 + side * 44;
        cairo_move_to(cr, x - 16, 28);
        cairo_line_to(cr, x + side * 14, 2);
        cairo_line_to(cr, x + 16, 30);
        cairo_close_path(cr);
        fillOutlined(cr, shade(kPig, -0.08), 3);
    }
    ellipse(cr, w / 2.0, h / 2.0 + 8, w / 2.0 - 4, h / 2.0 - 12);
    fillOutlined(cr, kPig, 3.5);
    for (int side : {-1, 1}) {
        ellipse(cr, w / 2.0 + side * 44, h - 40, 10, 6);
        fillFlat(cr, palette::red, 0.3);
    }
    ellipse(cr, w / 2.0 - 24, 34, 16, 8);
    fillFlat(cr, palette::white, 0.35);
}

void pigSnout(cairo_t* cr, int w, int h) {
    ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2);
    fillOutlined(cr, shade(kPig, -0.12), 3);
    for (int side : {-1, 1}) {
        ellipse(cr, w / 2.0 + side * 8, h / 2.0, 4, 6);
        fillFlat(cr, rgb(180, 90, 110));
    }
}

void pigBody(cairo_t* cr, int w, int h) {
    // The right half repeats the left with x replaced by w - x, so an edit to one curve needs its
    // twin in the other to keep the body even.
    cairo_move_to(cr, 22, 6);
    cairo_curve_to(cr, 4, 40, 2, h - 4, w / 2.0, h - 3);
    cairo_curve_to(cr, w - 2, h - 4, w - 4, 40, w - 22, 6);
    cairo_close_path(cr);
    fillOutlined(cr, kPig, 3.5);
    ellipse(cr, w / 2.0, h * 0.58, w * 0.28, h * 0.28);
    fillFlat(cr, palette::white, 0.35);
}

// A limb hanging from its pivot at the top right (mirrored for the other side).
void limb(cairo_t* cr, int w, int h, Rgb colour, Rgb tip) {
    // A radius of half the width makes the ends fully round: 36 wide gives a 30 wide bar with
    // radius 15. Arms and legs differ just in height and tip colour.
    roundedRect(cr, 3, 3, w - 6, h - 6, (w - 6) / 2.0);
    fillOutlined(cr, colour, 3);
    ellipse(cr, w / 2.0, h - 10, w / 2.0 - 4, 7);
    fillOutlined(cr, tip, 2.5);
}

// Dog. The jaw hangs behind the bottom of the head and moves as it sings.
void dogHead(cairo_t* cr, int w, int h) {
    // Drawn before the head, which covers the inner part of each ear: the left one spans x 0 to 40
    // and the head begins at 22.
    for (int side : {-1, 1}) {
        ellipse(cr, w / 2.0 + side * 58, h * 0.5, 20, 42);
        fillOutlined(cr, kDogEar, 3.5);
    }
    ellipse(cr, w / 2.0, h / 2.0, 56, 60);
    fillOutlined(cr, kDog, 4);
    // The patch shares its x with the right eye, w / 2 + 22, and has to be painted before the eyes
    // to stay behind them.
    ellipse(cr, w / 2.0 + 22, h * 0.36, 18, 16);
    fillFlat(cr, kDogEar, 0.7);
    ellipse(cr, w / 2.0, h * 0.74, 30, 22);
    fillOutlined(cr, palette::cream, 3);
    cairo_save(cr);
    // eyesOpen centres the eyes in the height it is given. Passing 24 and moving down by h * 0.48
    // - 12 puts them at h * 0.48, which is y 72 in the 150 high picture.
    cairo_translate(cr, 0, h * 0.48 - 12);
    eyesOpen(cr, w, 24, 22);
    cairo_restore(cr);
    ellipse(cr, w / 2.0, h * 0.66, 10, 7);
    fillFlat(cr, palette::outline);
    ellipse(cr, w / 2.0 - 22, h * 0.2, 14, 7);
    fillFlat(cr, palette::white, 0.35);
}

// open runs from 0 (shut) to 1 (wide). Zero gets a smile line of its own, since the mouth and
// tongue ellipses would shrink to no height.
void dogJaw(cairo_t* cr, int w, int h, double open) {
    ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 3, h / 2.0 - 3);
    fillOutlined(cr, palette::cream, 3);
    if (open > 0) {
        ellipse(cr, w / 2.0, h * 0.5, w * 0.3, h * 0.22 * open);
        fillOutlined(cr, rgb(150, 40, 60), 2.5);
        // The tongue's offset and half height add up to 0.22 of h times open, the same as the
        // mouth's half height, so it rests on the mouth's lower edge at any opening.
        ellipse(cr, w / 2.0, h * 0.5 + h * 0.12 * open, w * 0.16, h * 0.1 * open);
        fillFlat(cr, palette::pink);
    } else {
        cairo_move_to(cr, w * 0.3, h * 0.55);
        cairo_curve_to(cr, w * 0.4, h * 0.7, w * 0.6, h * 0.7, w * 0.7, h * 0.55);
        strokeOutline(cr, 2.5);
    }
}

void dogBody(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 30, 6);
    cairo_curve_to(cr, 4, 50, 4, h - 4, w / 2.0, h - 3);
    cairo_curve_to(cr, w - 4, h - 4, w - 4, 50, w - 30, 6);
    cairo_close_path(cr);
    fillOutlined(cr, kDog, 3.5);
    for (int side : {-1, 1}) {
        ellipse(cr, w / 2.0 + side * 34, h - 14, 20, 12);
        fillOutlined(cr, palette::cream, 3);
    }
    roundedRect(cr, w / 2.0 - 34, 10, 68, 12, 6);
    fillOutlined(cr, palette::red, 2.5);
    // The tag is drawn last and overlaps the collar by one unit, 21 against 22, so it looks
    // attached.
    circle(cr, w / 2.0, 28, 7);
    fillOutlined(cr, palette::yellow, 2);
}

// Chicken. Beak and eyes are children of the head at (70, 44) and (70, 75) from its bottom left.
void henHead(cairo_t* cr, int w, int h) {
    // Three comb bumps, the middle one 4 higher. The head is painted over them and hides their
    // lower parts.
    for (int i = -1; i <= 1; ++i) {
        circle(cr, w / 2.0 + i * 14, 16 - (i == 0 ? 4 : 0), 12);
        fillOutlined(cr, palette::red, 3);
    }
    ellipse(cr, w / 2.0, h / 2.0 + 10, w / 2.0 - 10, h / 2.0 - 14);
    fillOutlined(cr, kHen, 3.5);
    for (int side : {-1, 1}) {
        ellipse(cr, w / 2.0 + side * 40, h - 40, 10, 6);
        fillFlat(cr, palette::pink, 0.7);
    }
    ellipse(cr, w / 2.0 + 6, h - 18, 9, 12);
    fillOutlined(cr, palette::red, 2.5);
}

void beak(cairo_t* cr, int w, int h, bool open) {
    if (open) {
        cairo_move_to(cr, 4, h * 0.4);
        cairo_line_to(cr, w / 2.0, 2);
        cairo_line_to(cr, w - 4, h * 0.4);
        cairo_close_path(cr);
        fillOutlined(cr, kBeak, 2.5);
        cairo_move_to(cr, 8, h * 0.5);
        cairo_line_to(cr, w / 2.0, h - 3);
        cairo_line_to(cr, w - 8, h * 0.5);
        cairo_close_path(cr);
        fillOutlined(cr, shade(kBeak, -0.1), 2.5);
    } else {
        cairo_move_to(cr, 4, h * 0.3);
        cairo_line_to(cr, w - 4, h * 0.3);
        cairo_line_to(cr, w / 2.0, h - 3);
        cairo_close_path(cr);
        fillOutlined(cr, kBeak, 2.5);
    }
}

void henBody(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, 26, 8);
    cairo_curve_to(cr, 2, 40, 6, h - 4, w / 2.0, h - 3);
    cairo_curve_to(cr, w - 6, h - 4, w - 2, 40, w - 26, 8);
    cairo_close_path(cr);
    fillOutlined(cr, kHen, 3.5);
    for (int i = 0; i < 3; ++i) {
        // Without this the arc could be joined by a line to a point left in the path.
        cairo_new_path(cr);
        cairo_arc(cr, w / 2.0 - 20 + i * 20, h * 0.55, 9, 0.1 * M_PI, 0.9 * M_PI);
        // The feather marks set their own colour and width because strokeOutline would use the
        // outline colour.
        cairo_set_source_rgba(cr, palette::midGrey.r, palette::midGrey.g, palette::midGrey.b, 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void wing(cairo_t* cr, int w, int h) {
    // The lower edge has a notch, so the shape is lopsided and the second wing needs mirrored().
    // Some x values, such as 14 and 38, are fixed and do not follow w, so a new picture width
    // would distort the feathers.
    cairo_move_to(cr, w - 8, 8);
    cairo_curve_to(cr, 4, 10, 0, h * 0.7, 14, h - 4);
    cairo_curve_to(cr, 24, h - 14, 30, h - 4, 38, h - 14);
    cairo_curve_to(cr, w - 2, h * 0.5, w, 20, w - 8, 8);
    cairo_close_path(cr);
    fillOutlined(cr, shade(kHen, -0.04), 3);
}

void henLeg(cairo_t* cr, int w, int h) {
    // Stroking clears the path, so the same line is built twice: 7 wide in the outline colour,
    // then 3.5 in the beak colour, leaving a rim of 1.75 on each side. The second pass keeps the
    // round caps that strokeOutline set.
    cairo_move_to(cr, w / 2.0, 2);
    cairo_line_to(cr, w / 2.0, h - 10);
    strokeOutline(cr, 7);
    cairo_move_to(cr, w / 2.0, 2);
    cairo_line_to(cr, w / 2.0, h - 10);
    cairo_set_source_rgb(cr, kBeak.r, kBeak.g, kBeak.b);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The toes repeat the two passes after the leg; the coloured pass has to be last so that toes
    // and leg join without a dark line between them.
    for (int toe = -1; toe <= 1; ++toe) {
        cairo_move_to(cr, w / 2.0, h - 10);
        cairo_line_to(cr, w / 2.0 + toe * 10, h - 3);
    }
    strokeOutline(cr, 6);
    for (int toe = -1; toe <= 1; ++toe) {
        cairo_move_to(cr, w / 2.0, h - 10);
        cairo_line_to(cr, w / 2.0 + toe * 10, h - 3);
    }
    cairo_set_source_rgb(cr, kBeak.r, kBeak.g, kBeak.b);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

const Rgb kNotes[7] = {palette::red, palette::orange, palette::yellow, palette::green,
                       palette::sky, palette::blue,   palette::purple};

// kind must be 1 to 7, as it indexes kNotes with kind - 1. Kinds 3 and 6 are beamed pairs; of the
// others, 1, 5 and 7 get a flag and 2 and 4 a bare stem.
void note(cairo_t* cr, int w, int h, int kind) {
    Rgb colour = kNotes[kind - 1];
    if (kind % 3 == 0) {  // two beamed notes
        ellipse(cr, 11, h - 10, 8, 6);
        ellipse(cr, w - 11, h - 14, 8, 6);
        fillOutlined(cr, colour, 2.5);
        cairo_move_to(cr, 18, h - 10);
        cairo_line_to(cr, 18, 8);
        cairo_line_to(cr, w - 4, 4);
        cairo_line_to(cr, w - 4, h - 14);
        strokeOutline(cr, 4);
    } else {
        ellipse(cr, 16, h - 11, 11, 8);
        fillOutlined(cr, colour, 2.5);
        cairo_move_to(cr, 26, h - 11);
        cairo_line_to(cr, 26, 4);
        if (kind % 2) cairo_curve_to(cr, 36, 10, 38, 18, 32, 26);
        strokeOutline(cr, 4);
    }
    // This spot suits both shapes: at h 48 it lies at (12, 35), on the left head of a pair,
    // centred at (11, 38), and on the single head at (16, 37).
    ellipse(cr, 12, h - 13, 3, 2);
    fillFlat(cr, palette::white, 0.8);
}
}  // namespace

ASSETGEN_MODULE(game_asset_choir) {
    //   path                           w    h
    add("choir_bg.png", 480, 800, garden);
    add("choir_bgPapan.png", 480, 54, plank);
    add("choir_bgDaun.png", 480, 180, garland);
    add("choir_scoreboard.png", 176, 48,
        [](cairo_t* cr, int w, int h) { labelPanel(cr, 2, 2, w - 4, h - 4, palette::green); });
    // Pig: head (bottom at y 500) over body (bottom at 427) at x 367.5, hands and legs pivoting
    // at their shoulders and hips.
    add("choir_kepala-babi.png", 136, 116, pigHead);
    add("choir_mata-babi1.png", 70, 24, [](cairo_t* cr, int w, int h) { eyesOpen(cr, w, h, 24); });
    add("choir_mata-babi2.png", 70, 24, [](cairo_t* cr, int w, int h) { eyesHappy(cr, w, h, 24); });
    add("choir_idung-babi1.png", 50, 34, pigSnout);
    add("choir_badan-babi.png", 120, 92, pigBody);
    // Held in variables because each limb is registered twice, once as it is and once mirrored.
    Draw pigHand = [](cairo_t* cr, int w, int h) { limb(cr, w, h, kPig, shade(kPig, -0.1)); };
    Draw pigLeg = [](cairo_t* cr, int w, int h) { limb(cr, w, h, kPig, rgb(170, 110, 110)); };
    add("choir_tangan-babi1.png", 36, 50, pigHand);
    add("choir_tangan-babi2.png", 36, 50, mirrored(pigHand));
    add("choir_kaki-babi1.png", 36, 42, pigLeg);
    add("choir_kaki-babi2.png", 36, 42, mirrored(pigLeg));
    // Dog: head (bottom at 171) over body (bottom at 66) at x 115; the jaw at the head's bottom.
    add("choir_anjing-kepala.png", 156, 150, dogHead);
    add("choir_anjing-body.png", 130, 122, dogBody);
    // The picture grows with the opening, from 44 to 56 to 66 high, so the jaw itself drops as
    // well as the mouth.
    add("choir_anjing-mulut1.png", 70, 44, [](cairo_t* cr, int w, int h) { dogJaw(cr, w, h, 0); });
    add("choir_anjing-mulut2.png", 74, 56, [](cairo_t* cr, int w, int h) { dogJaw(cr, w, h, 0.7); });
    add("choir_anjing-mulut3.png", 78, 66, [](cairo_t* cr, int w, int h) { dogJaw(cr, w, h, 1.0); });
    // Chicken: head (bottom at 170) over body (bottom at 72) at x 365.
    add("choir_ayam-kepala.png", 140, 130, henHead);
    add("choir_mulutayam1.png", 36, 26, [](cairo_t* cr, int w, int h) { beak(cr, w, h, false); });
    add("choir_mulutayam2.png", 36, 38, [](cairo_t* cr, int w, int h) { beak(cr, w, h, true); });
    // The numbering runs the other way from the pig's: here 1 is the happy pair and 2 the open
    // one.
    add("choir_mata-ayam1.png", 66, 22, [](cairo_t* cr, int w, int h) { eyesHappy(cr, w, h, 22); });
    add("choir_mata-ayam2.png", 66, 22, [](cairo_t* cr, int w, int h) { eyesOpen(cr, w, h, 22); });
    add("choir_ayam-body.png", 150, 112, henBody);
    add("choir_ayam-tangan1.png", 60, 70, wing);
    add("choir_ayam-tangan2.png", 60, 70, mirrored(wing));
    add("choir_ayam-kaki1.png", 32, 50, henLeg);
    add("choir_ayam-kaki2.png", 32, 50, henLeg);
    for (int i = 1; i <= 7; ++i) {
        // i is captured by value so that each note's drawing keeps its own number however late it
        // runs.
        add("choir_not" + std::to_string(i) + ".png", 40, 48, [i](cairo_t* cr, int w, int h) { note(cr, w, h, i); });
    }
}
