#pragma once
// The pet's face features as paths drawn at a centre, shared by the face pictures (basic/) and the
// funny-face overlays (face/). Coordinates are drawing coordinates (y down); `left` draws the left
// eye, the game mirrors it for the right one.

#include "art/kit/Paint.h"

namespace art::pet {

enum class Eye {
    HappyArc,  // ^ : closed and smiling
    Wink,      // > : a squeezed wink
    Star,      // sparkling star eyes
    Heart,     // heart eyes
    Closed,    // a sleeping/blinking line with lashes
    Bliss,     // U : closed in bliss (drinking)
    Squint,    // an angry half-closed eye
    Dot,       // a small black dot
    Cross,     // X : knocked out
    Spiral,    // dizzy
    Ring,      // a wide shocked ring
    Line,      // - : deadpan
    Teary,     // a big glossy eye brimming with tears
    Sparkle,   // a big glossy eye with star shines
    Open,      // a dark round eye with a shine
};

enum class Mouth {
    Smile,
    Oh,
    OpenSmile,
    Tongue,
    Laugh,
    Cat,
    Grin,
    Sleep,
    Flat,
    Lick,
    Hungry,
    Pout,
    Wail,
    Kiss,
    Wavy,
    Fangs,
    BuckTeeth,
    Frown,
    Gritted,
    Puff,
};

inline constexpr Rgb kMouthInside = rgb(150, 52, 72);
inline constexpr Rgb kTongue = rgb(255, 128, 150);
inline constexpr Rgb kTear = rgb(140, 206, 250);
inline constexpr Rgb kBrow = rgb(120, 78, 58);

/// An eye about `size` tall centred at (cx, cy).
void drawEye(cairo_t* cr, Eye eye, double cx, double cy, double size, bool left);
/// A mouth about 30 x 24 (times scale) centred at (cx, cy).
void drawMouth(cairo_t* cr, Mouth mouth, double cx, double cy, double scale);
/// A falling tear drop whose tip is at (cx, cy).
void drawTear(cairo_t* cr, double cx, double cy, double size);

}  // namespace art::pet
