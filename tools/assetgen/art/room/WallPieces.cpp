// What hangs on the walls: the bedroom clock (face, two hands drawn upright from their pivot at the
// bottom centre, the centre cap), the kitchen notepad (small on the wall; the big one opens over the
// room, 5.7 times the small one, with room for a title at y 608 and lines of text from y 548 down),
// and the family room's picture frame whose 113 x 134 window shows the framed picture.
//   misc/clock.png  misc/clock_long.png  misc/clock_short.png  misc/clock_center.png
//   misc/notepadSmall.png  misc/notepadBig.png  misc/photoframe.png  misc/photoinside.png

#include "art/room/RoomKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::room;

void clockFace(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 4;
    circle(cr, cx + 2, cy + 4, r);
    fillFlat(cr, palette::outline, 0.2);
    circle(cr, cx, cy, r);
    fillOutlined(cr, rgb(255, 150, 170), 4);
    circle(cr, cx, cy, r - 9);
    fillOutlined(cr, palette::cream, 2.5);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        bool quarter = i % 3 == 0;
        double inner = r - (quarter ? 24 : 19), outer = r - 14;
        cairo_move_to(cr, cx + inner * std::sin(a), cy - inner * std::cos(a));
        cairo_line_to(cr, cx + outer * std::sin(a), cy - outer * std::cos(a));
        strokeColour(cr, quarter ? palette::outline : rgb(190, 150, 160), quarter ? 4 : 2.5);
    }
    ellipse(cr, cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.14);
    fillFlat(cr, palette::white, 0.6);
}

// A hand with its pivot at the bottom centre of the picture, pointing up.
void clockHand(cairo_t* cr, int w, int h, Rgb colour) {
    const double cx = w / 2.0;
    cairo_move_to(cr, cx, 2);
    cairo_curve_to(cr, cx + w * 0.45, h * 0.35, cx + w * 0.32, h - 3, cx, h - 1);
    cairo_curve_to(cr, cx - w * 0.32, h - 3, cx - w * 0.45, h * 0.35, cx, 2);
    cairo_close_path(cr);
    fillOutlined(cr, colour, 2);
}

void clockCenter(cairo_t* cr, int w, int h) {
    circle(cr, w / 2.0, h / 2.0, w / 2.0 - 2);
    fillOutlined(cr, palette::yellow, 2);
}

// The pad with ruled paper and a binding strip; scale is 1 for the wall icon.
void notepad(cairo_t* cr, int w, int h, double scale, bool lines) {
    const double s = scale, pad = 3 * s;
    roundedRect(cr, pad + 2 * s, pad + 3 * s, w - 2 * pad, h - 2 * pad, 6 * s);
    fillFlat(cr, palette::outline, 0.22);
    roundedRect(cr, pad, pad, w - 2 * pad - 2 * s, h - 2 * pad - 2 * s, 6 * s);
    fillOutlined(cr, rgb(255, 250, 226), 1.2 * s);
    const double top = pad + 10 * s, paperW = w - 2 * pad - 2 * s;
    if (lines) {
        // Title line under the title, then ruled lines for the text.
        // The title is written in white: it goes on a coloured band under the binding.
        roundedRect(cr, pad + 3 * s, pad + 8 * s, paperW - 6 * s, 0.155 * h - pad - 9 * s, 3 * s);
        fillShaded(cr, rgb(120, 176, 236));
        double titleLine = 0.155 * h;
        cairo_move_to(cr, 8 * s, titleLine);
        cairo_line_to(cr, w - 10 * s, titleLine);
        strokeColour(cr, rgb(236, 130, 130), 0.7 * s);
        for (double y = 0.2 * h; y < h - 6 * s; y += 0.044 * h) {
            cairo_move_to(cr, 6 * s, y);
            cairo_line_to(cr, w - 8 * s, y);
            strokeColour(cr, rgb(170, 205, 235), 0.35 * s);
        }
        cairo_move_to(cr, 7 * s, top + 4 * s);
        cairo_line_to(cr, 7 * s, h - pad - 4 * s);
        strokeColour(cr, rgb(236, 130, 130), 0.35 * s);
    } else {
        for (double y = top + 16; y < h - 10; y += 10) {
            cairo_move_to(cr, pad + 8, y);
            cairo_line_to(cr, w - pad - 10, y);
            strokeColour(cr, rgb(170, 205, 235), 1.5);
        }
        for (double y = top + 16; y < top + 56; y += 10) {  // a few scribbled words
            cairo_move_to(cr, pad + 10, y - 3);
            cairo_line_to(cr, pad + 10 + std::fmod(y * 7, 30) + 14, y - 3);
            strokeColour(cr, rgb(120, 100, 150), 2);
        }
    }
    // Binding strip with rings across the top.
    const double strip = lines ? 7 * s : 10 * s;
    roundedRect(cr, pad, pad, paperW, strip, 5 * s);
    fillOutlined(cr, palette::sky, 1.2 * s);
    for (double x = pad + 8 * s; x < pad + paperW - 4 * s; x += 10 * s) {
        roundedRect(cr, x, pad - 2 * s, 3 * s, strip - 1 * s, 1.5 * s);
        fillOutlined(cr, palette::midGrey, 0.6 * s);
    }
    if (!lines) {  // the pin that holds the small pad on the wall
        circle(cr, w / 2.0, pad + 5 * s, 5);
        fillOutlined(cr, palette::red, 1.5);
    }
}

// The frame's window where the picture shows: 113 x 134 centred at (74.5, 85), frame overlaps 2 px.
constexpr double kWinX = 74.5 - 113 / 2.0, kWinY = 85 - 134 / 2.0;

void photoFrame(cairo_t* cr, int w, int h) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, 5, 8, w - 6, h - 9, 14);
    roundedRect(cr, kWinX + 2, kWinY + 2, 109, 130, 4);
    fillFlat(cr, palette::outline, 0.22);
    roundedRect(cr, 2, 2, w - 6, h - 6, 14);
    roundedRect(cr, kWinX + 2, kWinY + 2, 109, 130, 4);
    fillOutlined(cr, rgb(236, 170, 110), 3);
    roundedRect(cr, 9, 9, w - 20, h - 20, 10);
    roundedRect(cr, kWinX + 2, kWinY + 2, 109, 130, 4);
    fillFlat(cr, rgb(250, 200, 140));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRect(cr, kWinX + 2, kWinY + 2, 109, 130, 4);
    strokeOutline(cr, 2.5);
    // Little hearts in the corners.
    for (auto [x, y] : {std::pair{9.0, 9.0}, {w - 13.0, 9.0}, {9.0, h - 13.0}, {w - 13.0, h - 13.0}}) {
        heart(cr, x, y + 1, 11);
        fillOutlined(cr, palette::pink, 1.5);
    }
}

// The picture in the frame until the player picks one: a sunny meadow with a rainbow.
void photoInside(cairo_t* cr, int w, int h) {
    verticalGradient(cr, 0, 0, w, h * 0.7, rgb(150, 210, 255), rgb(220, 240, 255));
    const Rgb bands[] = {palette::red, palette::orange, palette::yellow, palette::green, palette::sky};
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, w * 0.5, h * 0.72, 70 - i * 7, M_PI, 2 * M_PI);
        strokeColour(cr, bands[i], 7, 0.8);
    }
    circle(cr, w * 0.78, h * 0.16, 12);
    fillOutlined(cr, palette::yellow, 2);
    ellipse(cr, w * 0.25, h * 0.2, 18, 8);
    ellipse(cr, w * 0.33, h * 0.17, 12, 9);
    fillFlat(cr, palette::white, 0.9);
    ellipse(cr, w * 0.2, h * 0.86, w * 0.6, h * 0.22);
    fillOutlined(cr, rgb(140, 214, 110), 2);
    ellipse(cr, w * 0.85, h * 0.9, w * 0.55, h * 0.2);
    fillOutlined(cr, palette::green, 2);
    for (auto [x, y, c] :
         {std::tuple{22.0, 110.0, palette::pink}, {58.0, 120.0, palette::yellow}, {92.0, 108.0, palette::purple}}) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 12);
        strokeColour(cr, rgb(70, 150, 70), 2);
        for (int p = 0; p < 5; ++p) circle(cr, x + 4 * std::cos(p * 1.2566), y + 4 * std::sin(p * 1.2566), 3.2);
        fillFlat(cr, c);
        circle(cr, x, y, 2);
        fillFlat(cr, palette::white);
    }
}

}  // namespace

ASSETGEN_MODULE(room_wall_pieces) {
    //  path                      width  height  drawing
    add("misc/clock.png", 100, 100, clockFace);
    add("misc/clock_long.png", 10, 38, [](cairo_t* cr, int w, int h) { clockHand(cr, w, h, palette::blue); });
    add("misc/clock_short.png", 12, 26, [](cairo_t* cr, int w, int h) { clockHand(cr, w, h, palette::red); });
    add("misc/clock_center.png", 14, 14, clockCenter);
    add("misc/notepadSmall.png", 76, 116, [](cairo_t* cr, int w, int h) { notepad(cr, w, h, 1.0, false); });
    add("misc/notepadBig.png", 432, 660, [](cairo_t* cr, int w, int h) { notepad(cr, w, h, 5.7, true); });
    add("misc/photoframe.png", 152, 172, photoFrame);
    add("misc/photoinside.png", 113, 134, photoInside);
}
