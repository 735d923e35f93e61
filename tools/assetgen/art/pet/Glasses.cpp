// The pet's glasses, over both eyes:
//   glasses/glasses_1.png .. glasses/glasses_50.png   tinted frames; style = lens shape ((s - 1) % 10:
//                        round, oval, square, wide, heart, star, cat-eye, hexagon, aviator, goggles)
//                        x variant ((s - 1) / 10: frame weight and lens kind)
//   glasses/glasses_%d_ext.png                        the lenses (clear, dark, coloured, two-tone,
//                        jewelled) with their shine

#include "art/pet/PetKit.h"

#include <cmath>
#include <string>

namespace {
using namespace art;
using namespace art::pet;

constexpr int kGlassesStyles = 50;
// Half the distance between the lens centres and their height. Frames and lenses both use these,
// so the two pictures stay aligned.
constexpr double kLensX = 31, kLensY = -54;

// Splits a style number from 1 to 50 into a shape of 0 to 9 and a variant of 0 to 4. Style 37
// gives shape 6 and variant 3, a cat-eye with a frame of 6. Style 51 would give variant 5, past
// the end of the five widths, so more styles need more widths.
struct Glasses {
    int shape, variant;
    explicit Glasses(int style) : shape((style - 1) % 10), variant((style - 1) / 10) {}
    double frame() const {
        static const double widths[] = {5, 7, 4, 6, 8};
        return widths[variant];
    }
};

// Adds one closed lens outline without painting it, so callers can stroke, fill or clip with it.
// flip matters for shapes 6 and 8 alone, where minus flip is the side away from the nose; the
// others look the same on both sides.
void lensPath(cairo_t* cr, int shape, double cx, double cy, bool left) {
    const double flip = left ? 1 : -1;
    switch (shape) {
    case 0: circle(cr, cx, cy, 26); break;
    case 1: ellipse(cr, cx, cy, 29, 22); break;
    case 2: roundedRect(cr, cx - 27, cy - 23, 54, 46, 9); break;
    case 3: roundedRect(cr, cx - 30, cy - 17, 60, 34, 6); break;
    case 4: heart(cr, cx, cy + 4, 58); break;
    case 5: star(cr, cx, cy + 2, 33, 17, 5); break;
    case 6:
        smoothClosed(cr, {{cx - flip * 30, cy - 18},
                          {cx, cy - 16},
                          {cx + flip * 26, cy - 10},
                          {cx + flip * 20, cy + 16},
                          {cx - flip * 10, cy + 18},
                          {cx - flip * 26, cy + 4}});
        break;
    case 7:
        // Drops the current point, so the first line_to acts as a move_to. Without this the second
        // hexagon would be joined to the first lens by a stray line.
        cairo_new_sub_path(cr);
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3;
            cairo_line_to(cr, cx + std::cos(a) * 27, cy + std::sin(a) * 25);
        }
        cairo_close_path(cr);
        break;
    case 8:
        smoothClosed(cr, {{cx - flip * 26, cy - 16},
                          {cx + flip * 24, cy - 18},
                          {cx + flip * 26, cy + 4},
                          {cx + flip * 8, cy + 22},
                          {cx - flip * 22, cy + 12}});
        break;
    default: roundedRect(cr, cx - 29, cy - 21, 58, 42, 18); break;
    }
}

// Puts both lenses into one path so that a single stroke draws the pair.
void eachLens(cairo_t* cr, const Glasses& g) {
    lensPath(cr, g.shape, -kLensX, kLensY, true);
    lensPath(cr, g.shape, kLensX, kLensY, false);
}

void drawFrame(cairo_t* cr, const Glasses& g) {
    const double t = g.frame();
    // Builds the side arms and the bridge. It is called once per stroke, since the dark and the
    // white pass each need the path.
    auto arms = [&] {
        cairo_move_to(cr, -kLensX - 26, kLensY - 4);
        cairo_line_to(cr, -108, kLensY - 10);
        cairo_move_to(cr, kLensX + 26, kLensY - 4);
        cairo_line_to(cr, 110, kLensY - 10);
        if (g.shape == 9) {  // goggles share one strap and a wide bridge
            cairo_move_to(cr, -6, kLensY);
            cairo_line_to(cr, 6, kLensY);
        } else {
            cairo_move_to(cr, -9, kLensY - 8);
            cairo_curve_to(cr, -4, kLensY - 14, 4, kLensY - 14, 9, kLensY - 8);
        }
    };
    arms();
    // The dark pass is 4 wider than the white one above it, leaving a 2-unit border on both sides:
    // 8 under 4, or 14 under 10 for the goggles.
    strokeOutline(cr, (g.shape == 9 ? 10 : 4) + 4);
    arms();
    strokeColour(cr, palette::white, g.shape == 9 ? 10 : 4);
    // The rims come after the arms and cover the ends that run into them. Here the dark stroke is
    // 5 wider, so 2.5 units show on either side of the white.
    eachLens(cr, g);
    strokeOutline(cr, t + 5);
    eachLens(cr, g);
    strokeColour(cr, palette::white, t);
    // A grey inner edge gives the tinted frame some depth.
    eachLens(cr, g);
    strokeColour(cr, palette::midGrey, 1.2);
}

void drawLenses(cairo_t* cr, const Glasses& g) {
    const Rgb c = accent(g.shape + g.variant * 2);
    for (int side = -1; side <= 1; side += 2) {
        const double cx = side * kLensX, cy = kLensY;
        // Path points are transformed when they are added, so the lens stays small after the
        // restore while later drawing is back at full scale. A round lens of radius 26 becomes
        // 21.84, just overlapping the inner edge of the thinnest outlined rim but one, which lies
        // at 26 - 5 = 21.
        cairo_save(cr);
        // Shrunk about the centre so the lens sits inside the frame.
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 0.84, 0.84);
        cairo_translate(cr, -cx, -cy);
        lensPath(cr, g.shape, cx, cy, side < 0);
        cairo_restore(cr);
        cairo_save(cr);
        // Keeps the path for the fill below, while the clip stops the shine strokes at the edge of
        // the lens.
        cairo_clip_preserve(cr);
        switch (g.variant) {
        case 1: fillFlat(cr, palette::outline, 0.55); break;
        case 2: fillFlat(cr, c, 0.4); break;
        case 3: {
            // The colour fades from 0.7 at the top to 0.05 at the bottom, over 26 units either way
            // from the lens centre.
            cairo_pattern_t* fade = cairo_pattern_create_linear(0, cy - 26, 0, cy + 26);
            cairo_pattern_add_color_stop_rgba(fade, 0, c.r, c.g, c.b, 0.7);
            cairo_pattern_add_color_stop_rgba(fade, 1, c.r, c.g, c.b, 0.05);
            cairo_set_source(cr, fade);
            cairo_fill(cr);
            // The context holds its own reference to the pattern; this releases the one made at
            // creation.
            cairo_pattern_destroy(fade);
            break;
        }
        // Variants 0 and 4 both take this clear lens; the jewel below is what sets 4 apart.
        default: fillFlat(cr, palette::sky, 0.18); break;
        }
        // The streaks are not multiplied by side, so both lenses catch the light from the same
        // direction.
        cairo_move_to(cr, cx - 16, cy + 2);
        cairo_line_to(cr, cx - 2, cy - 16);
        cairo_move_to(cr, cx - 8, cy + 8);
        cairo_line_to(cr, cx + 4, cy - 6);
        strokeColour(cr, palette::white, 4, 0.75);
        cairo_restore(cr);
        // Drawn after the clip is lifted, because the jewel sits on the outer upper rim. Its
        // centre is about 27 units from the lens centre, beyond the edge of a shrunken round lens.
        if (g.variant == 4) {
            circle(cr, cx + side * 20, cy - 18, 5);
            fillOutlined(cr, c, 1.5);
        }
    }
}

}  // namespace

ASSETGEN_MODULE(pet_glasses) {
    const Point centre{2.5, 58};
    for (int style = 1; style <= kGlassesStyles; ++style) {
        const Glasses g(style);
        const std::string name = "glasses/glasses_" + std::to_string(style);
        //   path                 w    h   centre in head space
        add(name + ".png", 239, 99, centre, [g](cairo_t* cr) { drawFrame(cr, g); });
        add(name + "_ext.png", 239, 99, centre, [g](cairo_t* cr) { drawLenses(cr, g); });
    }
}
