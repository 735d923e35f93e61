// Funny faces laid over the pet's face (the whole face again, with other features on it):
//   face/ex-1.png .. face/ex-22.png
// They share the face picture's size and place, so they cover the normal eyes, brows and mouth.

#include "art/pet/Features.h"
#include "art/pet/PetKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::pet;

// A face holds a single value, so two effects at once, such as tears with sweat, would need an
// enumerator of their own.
enum class Extra { None, Tears, Sweat, Cheeks, Vein, Bubble, Puffed, Queasy, Angry, Sad, Stars };

struct FunnyFace {
    Eye left, right;
    Mouth mouth;
    Extra extra;
};

// The position in the table sets the file name, since row n - 1 becomes ex-n. Add new faces at the
// end; inserting one earlier renumbers those after it.
const FunnyFace kFaces[] = {
    {Eye::Spiral, Eye::Spiral, Mouth::Wavy, Extra::Stars},      // 1 dizzy
    {Eye::Cross, Eye::Cross, Mouth::Oh, Extra::None},           // 2 knocked out
    {Eye::Closed, Eye::Closed, Mouth::Wail, Extra::Tears},      // 3 crying
    {Eye::Wink, Eye::Open, Mouth::Tongue, Extra::Cheeks},       // 4 cheeky
    {Eye::Ring, Eye::Ring, Mouth::Oh, Extra::None},             // 5 shocked
    {Eye::Heart, Eye::Heart, Mouth::Kiss, Extra::Cheeks},       // 6 smitten
    {Eye::Star, Eye::Star, Mouth::Laugh, Extra::None},          // 7 starstruck
    {Eye::Teary, Eye::Teary, Mouth::Frown, Extra::Sad},         // 8 sad
    {Eye::Squint, Eye::Squint, Mouth::Gritted, Extra::Angry},   // 9 cross
    {Eye::Line, Eye::Line, Mouth::Sleep, Extra::Bubble},        // 10 snoozing
    {Eye::Line, Eye::Dot, Mouth::Flat, Extra::None},            // 11 unimpressed
    {Eye::Wink, Eye::Wink, Mouth::Laugh, Extra::Cheeks},        // 12 laughing
    {Eye::Dot, Eye::Dot, Mouth::Oh, Extra::Sweat},              // 13 startled
    {Eye::Dot, Eye::Ring, Mouth::Tongue, Extra::None},          // 14 silly
    {Eye::HappyArc, Eye::HappyArc, Mouth::Cat, Extra::Cheeks},  // 15 pleased
    {Eye::Dot, Eye::Dot, Mouth::Wavy, Extra::Sweat},            // 16 nervous
    {Eye::Closed, Eye::Closed, Mouth::Puff, Extra::Puffed},     // 17 puffed up
    {Eye::Bliss, Eye::Bliss, Mouth::Kiss, Extra::Cheeks},       // 18 kissy
    {Eye::Open, Eye::Dot, Mouth::BuckTeeth, Extra::None},       // 19 goofy
    {Eye::HappyArc, Eye::HappyArc, Mouth::Fangs, Extra::None},  // 20 little vampire
    {Eye::Spiral, Eye::Line, Mouth::Wavy, Extra::Queasy},       // 21 queasy
    {Eye::Sparkle, Eye::Sparkle, Mouth::Smile, Extra::Cheeks},  // 22 dreamy
};

// Draws both patches, mirrored about x = 0. r is the half width and the height is 0.6 of it, so 16
// gives a patch 32 wide and 19.2 tall.
void cheeks(cairo_t* cr, Rgb colour, double alpha, double r) {
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, side * 52, -24, r, r * 0.6);
        fillFlat(cr, colour, alpha);
    }
}

// Layers run from back to front: head, highlight, tint, cheeks, eyes, mouth and then the remaining
// extras. An extra belongs before or after the features depending on whether it should colour the
// skin or cover the face.
void drawFunnyFace(cairo_t* cr, const FunnyFace& f) {
    headPath(cr);
    fillOutlined(cr, palette::skin, 3);
    ellipse(cr, -34, -140, 26, 13);
    fillFlat(cr, palette::white, 0.35);
    // The tint goes on before the eyes and mouth so that they keep their own colours. The head
    // path is built a second time to be filled with the thin green.
    if (f.extra == Extra::Queasy) {
        headPath(cr);
        fillFlat(cr, palette::green, 0.25);
    }
    if (f.extra == Extra::Puffed) cheeks(cr, palette::pink, 0.8, 24);
    if (f.extra == Extra::Cheeks) cheeks(cr, palette::pink, 0.65, 16);
    // Both eyes sit 29 units from the middle. The flag has to match the side, because it turns the
    // lashes, slanted lids and tears away from or towards the nose.
    drawEye(cr, f.left, -29, -50, 46, true);
    drawEye(cr, f.right, 29, -50, 46, false);
    drawMouth(cr, f.mouth, 0, -16, 1.15);
    // Queasy, Puffed and Cheeks were dealt with above, so together with None they end in the
    // default.
    switch (f.extra) {
    case Extra::Tears:
        for (int side = -1; side <= 1; side += 2) {
            // The streaks start on the outer side of the eyes and run down to y = -4 with a slight
            // S bend, over the features already drawn.
            cairo_move_to(cr, side * 40, -44);
            cairo_curve_to(cr, side * 46, -30, side * 40, -16, side * 46, -4);
            strokeColour(cr, kTear, 7, 0.9);
        }
        break;
    case Extra::Sweat: drawTear(cr, 70, -104, 22); break;
    case Extra::Vein:
    case Extra::Angry:
        for (int side = -1; side <= 1; side += 2) {
            // The inner ends are 12 units lower than the outer ones, which gives the scowl. Both
            // brows are gathered into one path and stroked once after the loop.
            cairo_move_to(cr, side * 46, -96);
            cairo_line_to(cr, side * 14, -84);
        }
        strokeOutline(cr, 5);
        if (f.extra == Extra::Angry) {
            // Three short spokes meet at (60, -104) to form the red mark on the forehead.
            cairo_move_to(cr, 52, -112);
            cairo_line_to(cr, 60, -104);
            cairo_move_to(cr, 68, -112);
            cairo_line_to(cr, 60, -104);
            cairo_move_to(cr, 60, -104);
            cairo_line_to(cr, 60, -96);
            strokeColour(cr, palette::red, 3.5);
        }
        break;
    case Extra::Sad:
        for (int side = -1; side <= 1; side += 2) {
            // The opposite slope to the angry brows: here the inner ends are 8 units higher than
            // the outer ones.
            cairo_move_to(cr, side * 44, -88);
            cairo_line_to(cr, side * 14, -96);
        }
        strokeOutline(cr, 4.5);
        break;
    case Extra::Bubble:
        circle(cr, 14, -34, 10);
        fillFlat(cr, kTear, 0.6);
        circle(cr, 14, -34, 10);
        strokeColour(cr, palette::white, 1.5);
        break;
    case Extra::Stars:
        for (int i = 0; i < 3; ++i) {
            // Negative angles point upwards because y runs down. The angles of 0.2, 0.5 and 0.8 of
            // pi put the stars at about (57, -124), (0, -134) and (-57, -124), a flat arc across
            // the top of the head.
            double a = -M_PI * (0.2 + 0.3 * i);
            star(cr, std::cos(a) * 70, -110 + std::sin(a) * 24, 9, 4, 5);
            fillOutlined(cr, palette::yellow, 1.5);
        }
        break;
    default: break;
    }
}

}  // namespace

ASSETGEN_MODULE(pet_funny_faces) {
    // Taken from the table, so a new row yields a new picture without a change here.
    const int count = sizeof kFaces / sizeof kFaces[0];
    for (int n = 1; n <= count; ++n) {
        // The callback captures its own copy, so it does not depend on the loop still running.
        const FunnyFace face = kFaces[n - 1];
        //   path                                w    h    centre in head space
        add("face/ex-" + std::to_string(n) + ".png", 216, 180, {0, 90},
            [face](cairo_t* cr) { drawFunnyFace(cr, face); });
    }
}
