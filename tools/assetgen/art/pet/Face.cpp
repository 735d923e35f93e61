// The pet's head and face pictures and its signs:
//   basic/face.png, basic/redface.png                   the head, the feverish flush over it
//   basic/eyes_1_0.png, basic/eyes_1_1.png              eye white, worn iris (tinted)
//   basic/eyes_%d_1.png for 2, 3, 4, 5, 7, 8, 9         special eyes (happy, wink, star, heart,
//                                                       closed, bliss, squint)
//   basic/eyes_6_1.png, basic/eyes_6_12.png             sleepy lids, sleepy and sick lids
//   basic/eyebrow.png, basic/eyebrow_2.png, basic/eyebrow_4.png
//   basic/blush.png, basic/mouth_1.png .. basic/mouth_12.png, basic/flu.png
//   basic/shadow.png, basic/laper1.png, basic/laper2.png, basic/full.png, basic/love.png,
//   basic/zz.png
// Face parts sit at their offsets from the head anchor (the bottom centre of the face).

#include "art/pet/Features.h"
#include "art/pet/PetKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::pet;

constexpr Rgb kLid = palette::skin;
// A greenish lid colour, used by drawLid for the sick variant.
constexpr Rgb kSickLid = rgb(214, 226, 196);

void drawHead(cairo_t* cr) {
    // The ears come first so that the head painted afterwards covers their inner edges. With the
    // outline they reach x 107.5, just within half of the picture's width of 216.
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, side * 93, -84, 13, 18);
        fillOutlined(cr, palette::skin, 3);
        ellipse(cr, side * 95, -84, 6, 10);
        fillFlat(cr, palette::skinShade);
    }
    headPath(cr);
    fillOutlined(cr, palette::skin, 3);
    // A soft shine on the forehead and a tiny button nose.
    ellipse(cr, -34, -140, 26, 13);
    fillFlat(cr, palette::white, 0.35);
    ellipse(cr, 0, -33, 4.5, 3.2);
    fillFlat(cr, palette::skinShade);
}

void drawRedFace(cairo_t* cr) {
    headPath(cr);
    fillFlat(cr, palette::red, 0.16);
    for (int side = -1; side <= 1; side += 2) {
        // The glow fades to full transparency at radius 34, the same radius as the circle filled
        // below, so no edge shows. The gradient is tied to its centre, so each cheek needs its
        // own.
        cairo_pattern_t* glow = cairo_pattern_create_radial(side * 50, -30, 2, side * 50, -30, 34);
        cairo_pattern_add_color_stop_rgba(glow, 0, 0.93, 0.25, 0.3, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1, 0.93, 0.25, 0.3, 0);
        cairo_set_source(cr, glow);
        circle(cr, side * 50, -30, 34);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    for (int i = 0; i < 3; ++i) {
        // Three lines at y -100, -107 and -114 collected in one path, so a single half-transparent
        // stroke draws them.
        cairo_move_to(cr, -22, -100 - i * 7);
        cairo_line_to(cr, 22, -100 - i * 7);
    }
    strokeColour(cr, palette::purple, 2.5, 0.55);
}

// The eye white, drawn for the left eye.
void drawEyeBase(cairo_t* cr) {
    // With its outline the eye white measures 46.5 x 52.5, which just fits the 48 x 56 picture.
    ellipse(cr, -31, -54, 22, 25);
    fillOutlined(cr, palette::white, 2.5);
}

// The worn iris: white and greys so the tint gives its colour; the pupil and shine stay.
void drawIris(cairo_t* cr) {
    // Small enough to stay inside the eye white while it follows the finger.
    ellipse(cr, -28, -51, 13.5, 18.5);
    // The box given here closely matches the ellipse's own bounds, so the shading spans the whole
    // iris. The fill keeps the path for the outline that follows.
    shadedSource(cr, -42, -70, -14, -32, palette::lightGrey);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.2);
    ellipse(cr, -28, -50, 7.5, 10);
    fillFlat(cr, palette::outline);
    circle(cr, -32.5, -58, 4.5);
    fillFlat(cr, palette::white);
    circle(cr, -23, -43, 2.5);
    fillFlat(cr, palette::white);
}

// Paints a half-closed lid in three steps: the skin clipped to the eye's shape, a dark rim along
// the top, then the lash line over the lower edge. The sick version adds a thin purple arc above.
void drawLid(cairo_t* cr, Rgb colour, bool sick) {
    cairo_save(cr);
    // Slightly larger than the eye white with its outline (24.5 x 27.5 against 23.25 x 26.25 in
    // radii), so the lid also hides the dark ring around the upper eye.
    ellipse(cr, -31, -54, 24.5, 27.5);
    cairo_clip(cr);
    cairo_move_to(cr, -60, -90);
    cairo_line_to(cr, 0, -90);
    cairo_line_to(cr, 0, -60);
    // The lid's lower edge sags to about y -57, just above the eye's centre at -54, so the lower
    // half of the eye stays visible.
    cairo_curve_to(cr, -12, -56, -44, -56, -60, -63);
    cairo_close_path(cr);
    shadedSource(cr, -56, -84, -6, -56, colour);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // Limits the rim to y -90 to -59. Without this clip the whole ellipse would be stroked,
    // including a second line around the open lower half.
    cairo_rectangle(cr, -60, -90, 60, 31);
    cairo_clip(cr);
    ellipse(cr, -31, -54, 23, 26);
    strokeOutline(cr, 2.5);
    cairo_restore(cr);
    // Drawn after both restores, so neither clip cuts the lash line or its round ends.
    cairo_move_to(cr, -53, -61);
    cairo_curve_to(cr, -42, -57, -20, -57, -9, -60);
    strokeOutline(cr, 3.5);
    if (sick) {
        cairo_move_to(cr, -40, -77);
        cairo_curve_to(cr, -34, -80, -27, -80, -21, -77);
        strokeColour(cr, palette::purple, 2, 0.6);
    }
}

// A positive innerLift raises the inner end only; a negative one lowers it and raises the outer
// end by a fifth as much. At 5 the inner end goes to y -94 and the outer stays at -88; at -4 they
// are at -85 and -88.8.
void drawBrow(cairo_t* cr, double innerLift) {
    // Left brow: the inner end (towards the nose) lifts by innerLift.
    cairo_move_to(cr, -43, -88 - (innerLift < 0 ? -innerLift * 0.2 : 0));
    cairo_curve_to(cr, -36, -94, -24, -94 - innerLift * 0.6, -15, -89 - innerLift);
    strokeOutline(cr, 7);
    // The same curve again, at half the width, so the first stroke remains as a rim of 1.75. Keep
    // the two copies identical.
    cairo_move_to(cr, -43, -88 - (innerLift < 0 ? -innerLift * 0.2 : 0));
    cairo_curve_to(cr, -36, -94, -24, -94 - innerLift * 0.6, -15, -89 - innerLift);
    strokeColour(cr, kBrow, 3.5);
}

void drawBlush(cairo_t* cr) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(-47, -25, 1, -47, -25, 17);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.5, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 0.55, 0.65, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.7, 0);
    cairo_set_source(cr, glow);
    cairo_save(cr);
    // Moving the blush's centre to the origin, scaling and moving back squashes it in place, to
    // radii 17 x 10.2. Scaling alone would also pull its centre from y -25 to -15.
    cairo_translate(cr, -47, -25);
    cairo_scale(cr, 1, 0.6);
    cairo_translate(cr, 47, 25);
    circle(cr, -47, -25, 17);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(glow);
}

void drawShadow(cairo_t* cr) {
    cairo_save(cr);
    // The scale comes before the source is set because Cairo fixes a pattern to the coordinates in
    // force at that moment. Glow and circle thus flatten together, to radii 88 x 17.6, and the
    // shadow fades out exactly at the rim.
    cairo_scale(cr, 1, 0.2);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 10, 0, 0, 88);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.23, 0.16, 0.2, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 0.75, 0.23, 0.16, 0.2, 0.3);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.23, 0.16, 0.2, 0);
    cairo_set_source(cr, glow);
    circle(cr, 0, 0, 88);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

// Draws the bottle around the centre of its body, so tilt turns it about that point. The pieces go
// from the tip down, each covering the lower edge of the one before: the tip ends at y -24 under a
// collar starting at -27, which ends at -20 under a body starting at -21.
void drawBottle(cairo_t* cr, double cx, double cy, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    roundedRect(cr, -6, -36, 12, 12, 5);
    fillOutlined(cr, palette::orange, 2.5);
    roundedRect(cr, -11, -27, 22, 7, 3);
    fillOutlined(cr, palette::sky, 2.5);
    roundedRect(cr, -14, -21, 28, 42, 8);
    fillOutlined(cr, rgb(236, 240, 246), 2.5);
    roundedRect(cr, -11, 11, 22, 7, 4);
    fillFlat(cr, palette::cream);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 4, -13 + i * 7);
        cairo_line_to(cr, 11, -13 + i * 7);
    }
    strokeColour(cr, palette::midGrey, 2);
    cairo_restore(cr);
}

// One of two animation frames. The cloud grows from 96% to 102%, the bottle tips from one side to
// the other and the rumble marks shift by 4, while the trail stays still. Both frames are
// registered with the same size and centre, so they can be swapped in place.
void drawHunger(cairo_t* cr, int frame) {
    const double pulse = frame == 0 ? 0.96 : 1.02;
    std::vector<PathFn> cloud;
    const double cx = 4, cy = -20;
    // Offsets from the cloud's centre and a radius. The six outer puffs leave the very middle
    // uncovered, which the last and largest one fills.
    const double puffs[][3] = {{-30, 4, 22}, {-14, -20, 24}, {14, -24, 24}, {34, -2, 22},
                               {16, 20, 22}, {-12, 22, 22},  {0, 0, 32}};
    for (const auto& p : puffs) {
        double x = cx + p[0] * pulse, y = cy + p[1] * pulse, r = p[2] * pulse;
        // The numbers are captured by value because the functions are called after the loop, when
        // x, y and r no longer exist. In frame 0 the first puff becomes a circle of radius 21.12
        // at (-24.8, -16.16).
        cloud.push_back([=](cairo_t* c) { circle(c, x, y, r); });
    }
    fillUnion(cr, cloud, palette::white, 2.5);
    // The little trail points back at the pet's tummy, to the left of the sign.
    const double trail[][3] = {{-40, 22, 8}, {-51, 30, 5.5}, {-58, 35, 3.5}};
    for (const auto& t : trail) {
        circle(cr, t[0], t[1], t[2]);
        fillOutlined(cr, palette::white, 2.5);
    }
    // The tilt of 0.25 radians is about 14 degrees to either side.
    drawBottle(cr, cx - 6, cy + 4, frame == 0 ? -0.25 : 0.25);
    // Tummy-rumble marks beside the bottle.
    const double sx = frame == 0 ? 26 : 22;
    for (int i = 0; i < 2; ++i) {
        double y = cy - 8 + i * 14;
        cairo_move_to(cr, sx + cx, y);
        cairo_curve_to(cr, sx + cx + 4, y - 4, sx + cx + 8, y + 4, sx + cx + 12, y);
    }
    strokeOutline(cr, 2.5);
}

void drawFull(cairo_t* cr) {
    std::vector<PathFn> puff;
    const double puffs[][3] = {{-14, 4, 14}, {2, -6, 17}, {18, 4, 13}, {2, 10, 14}};
    // Capturing p by value copies its three numbers into each function, so none of them refers
    // back to the loop variable.
    for (const auto& p : puffs) puff.push_back([=](cairo_t* c) { circle(c, p[0], p[1], p[2]); });
    fillUnion(cr, puff, palette::white, 2.5);
    for (int i = 0; i < 3; ++i) {
        // The angles -2.4, -1.9 and -1.4 fan out from the upper left to just right of straight up,
        // since y points down. Each mark runs from 14 to 20 units out from (-22, -2).
        double a = -2.4 + i * 0.5;
        cairo_move_to(cr, -22 + std::cos(a) * 14, -2 + std::sin(a) * 14);
        cairo_line_to(cr, -22 + std::cos(a) * 20, -2 + std::sin(a) * 20);
    }
    strokeOutline(cr, 2.5);
    star(cr, 26, -18, 7, 3, 4);
    fillOutlined(cr, palette::yellow, 1.5);
    circle(cr, -4, -8, 4);
    fillFlat(cr, palette::lightGrey);
}

void drawLove(cairo_t* cr) {
    heart(cr, 0, 2, 46);
    fillOutlined(cr, rgb(250, 84, 120), 3);
    ellipse(cr, -10, -8, 5, 3.5);
    fillFlat(cr, palette::white, 0.8);
}

// Only adds to the path and starts with a move, so several glyphs can share one stroke.
void zGlyph(cairo_t* cr, double x, double y, double size) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + size, y);
    cairo_line_to(cr, x, y + size);
    cairo_line_to(cr, x + size, y + size);
}

void drawZz(cairo_t* cr) {
    // Both glyphs get their wide outline stroke before either gets its colour, so no outline can
    // cover the other's blue. Widths of 10 and 5 leave a rim of 2.5.
    zGlyph(cr, -28, -20, 26);
    zGlyph(cr, 6, -24, 16);
    strokeOutline(cr, 10);
    zGlyph(cr, -28, -20, 26);
    zGlyph(cr, 6, -24, 16);
    strokeColour(cr, palette::sky, 5);
}

// Paired by index with kSpecialNumbers: Wink at index 1 becomes eyes_3_1.png. Numbers 1 and 6 are
// absent because they are registered separately, as eye white with iris and as lids. Both arrays
// must match the loop count of 7.
const Eye kSpecialEyes[] = {Eye::HappyArc, Eye::Wink, Eye::Star, Eye::Heart, Eye::Closed, Eye::Bliss, Eye::Squint};
const int kSpecialNumbers[] = {2, 3, 4, 5, 7, 8, 9};

// The order sets the file numbers: Smile at index 0 is mouth_1.png and Cat at index 5 is
// mouth_6.png. Reordering would put a different mouth under an existing name.
const Mouth kMouths[] = {Mouth::Smile, Mouth::Oh,    Mouth::OpenSmile, Mouth::Tongue, Mouth::Laugh,  Mouth::Cat,
                         Mouth::Grin,  Mouth::Sleep, Mouth::Flat,      Mouth::Lick,   Mouth::Hungry, Mouth::Pout};

}  // namespace

ASSETGEN_MODULE(pet_face) {
    const Point faceCentre = anchored({0, 0}, 0.5, 0, 216, 180);
    // Shared by the iris and the seven special eyes, so those pictures all take the same place on
    // the face.
    const Point irisCentre = anchored({-29, 24}, 0.5, 0, 48, 56);
    //   path                     w    h    centre in head space
    add("basic/face.png", 216, 180, faceCentre, drawHead);
    add("basic/redface.png", 216, 180, faceCentre, drawRedFace);
    add("basic/eyes_1_0.png", 48, 56, anchored({-31, 26}, 0.5, 0, 48, 56), drawEyeBase);
    add("basic/eyes_1_1.png", 48, 56, irisCentre, drawIris);
    // Both lids use the same box, so the sick one can replace the sleepy one without moving.
    add("basic/eyes_6_1.png", 52, 36, {-30, 70.5}, [](cairo_t* cr) { drawLid(cr, kLid, false); });
    add("basic/eyes_6_12.png", 52, 36, {-30, 70.5}, [](cairo_t* cr) { drawLid(cr, kSickLid, true); });
    add("basic/eyebrow.png", 36, 16, {-29, 90}, [](cairo_t* cr) { drawBrow(cr, 0); });
    add("basic/eyebrow_2.png", 36, 16, {-29, 90}, [](cairo_t* cr) { drawBrow(cr, 5); });
    add("basic/eyebrow_4.png", 36, 16, {-29, 90}, [](cairo_t* cr) { drawBrow(cr, -4); });
    add("basic/blush.png", 36, 22, {-47, 25}, drawBlush);
    add("basic/flu.png", 16, 26, anchored({8, 34}, 0.5, 1, 16, 26), [](cairo_t* cr) { drawTear(cr, 8, -35, 23); });
    for (int i = 0; i < 7; ++i) {
        // A copy made for the function to capture, so each picture keeps its own eye rather than
        // depending on the loop index.
        Eye eye = kSpecialEyes[i];
        add("basic/eyes_" + std::to_string(kSpecialNumbers[i]) + "_1.png", 48, 56, irisCentre,
            [eye](cairo_t* cr) { drawEye(cr, eye, -29, -50, 46, true); });
    }
    for (int n = 1; n <= 12; ++n) {
        Mouth mouth = kMouths[n - 1];
        // The centre counts y upwards and the drawing downwards, so {0, 13} and the mouth's
        // position 0, -13 are the same point and the mouth sits in the middle of its picture.
        add("basic/mouth_" + std::to_string(n) + ".png", 50, 36, {0, 13},
            [mouth](cairo_t* cr) { drawMouth(cr, mouth, 0, -13, 1.0); });
    }
    // Signs around the pet, drawn about their own centres.
    add("basic/shadow.png", 180, 40, {0, 0}, drawShadow);
    add("basic/laper1.png", 129, 145, {0, 0}, [](cairo_t* cr) { drawHunger(cr, 0); });
    add("basic/laper2.png", 129, 145, {0, 0}, [](cairo_t* cr) { drawHunger(cr, 1); });
    add("basic/full.png", 84, 64, {0, 0}, drawFull);
    add("basic/love.png", 52, 48, {0, 0}, drawLove);
    add("basic/zz.png", 72, 64, {0, 0}, drawZz);
}
