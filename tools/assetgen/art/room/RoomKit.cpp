/*
 * Builds the common parts of the room pictures by laying a path, painting it and laying the next
 * one on top, so the order of statements is the stacking order. Strokes and text measuring leave
 * their colour, line or font settings on the caller's cairo context. Words are measured first, so
 * that their size or centre is known before text() paints them.
 */
#include "art/room/RoomKit.h"

#include <cmath>

namespace art::room {

void add(const std::string& path, int w, int h, Draw draw) { assetgen::addImage({path, w, h, std::move(draw)}); }

// The multiply-and-add wraps at 2^32. Only the top 24 bits are used, since the low bits of such a
// generator repeat soonest; the result can be 0 but stays below 1.
double Scatter::next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
}

double Scatter::range(double low, double high) { return low + (high - low) * next(); }

void setSource(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void strokeColour(cairo_t* cr, Rgb colour, double width, double alpha) {
    setSource(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void strokeOutline(cairo_t* cr, double width) { strokeColour(cr, palette::outline, width); }

// The shadow needs 4 pixels of room on the right and 8 below. The inner rim's radius is 8 smaller,
// 20 for the default 28, so a radius under 8 would turn negative.
void panel(cairo_t* cr, double x, double y, double w, double h, Rgb colour, double radius) {
    roundedRect(cr, x + 4, y + 8, w, h, radius);
    fillFlat(cr, palette::outline, 0.25);
    roundedRect(cr, x, y, w, h, radius);
    fillOutlined(cr, colour, 6);
    roundedRect(cr, x + 10, y + 10, w - 20, h - 20, radius - 8);
    strokeColour(cr, shade(colour, 0.55), 4);
}

void ribbon(cairo_t* cr, double cx, double cy, double w, double h, Rgb colour, const std::string& word) {
    const double tail = h * 0.55;
    Rgb back = shade(colour, -0.25);
    // Tails go first so that the band hides their inner ends. With h 60, each starts 9.9 pixels
    // inside the band's end and sticks out 33.
    for (int side : {-1, 1}) {
        double edge = cx + side * (w / 2 - tail * 0.3);
        double outer = cx + side * (w / 2 + tail);
        cairo_move_to(cr, edge, cy - h * 0.25);
        cairo_line_to(cr, outer, cy - h * 0.25);
        cairo_line_to(cr, outer - side * tail * 0.45, cy + h * 0.2);
        cairo_line_to(cr, outer, cy + h * 0.65);
        cairo_line_to(cr, edge, cy + h * 0.65);
        cairo_close_path(cr);
        fillOutlined(cr, back, 4);
    }
    cairo_move_to(cr, cx - w / 2, cy - h / 2);
    cairo_curve_to(cr, cx - w / 4, cy - h / 2 - 6, cx + w / 4, cy - h / 2 - 6, cx + w / 2, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy + h / 2);
    // Bows upward just as the top edge does, which keeps the band equally high along its length.
    cairo_curve_to(cr, cx + w / 4, cy + h / 2 - 6, cx - w / 4, cy + h / 2 - 6, cx - w / 2, cy + h / 2);
    cairo_close_path(cr);
    fillOutlined(cr, colour, 4);
    if (!word.empty()) outlinedText(cr, word, cx, cy - 2, h * 0.5, w - 24, palette::white, 4);
}

void plate(cairo_t* cr, double cx, double cy, double w, double h) {
    roundedRect(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
    fillFlat(cr, palette::outline, 0.22);
    // Sits 4 pixels below the top but 2 above the bottom; the thicker dark edge above makes the
    // plate look sunken.
    roundedRect(cr, cx - w / 2 + 3, cy - h / 2 + 4, w - 6, h - 6, h / 2 - 3);
    fillFlat(cr, palette::white, 0.35);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    // The rim scales with r but is at least 2 wide: r 18 gives 2.52, while r 10 gives 1.4 and is
    // raised to 2.
    fillOutlined(cr, rgb(255, 204, 60), std::fmax(2, r * 0.14));
    circle(cr, cx, cy, r * 0.62);
    strokeColour(cr, rgb(222, 150, 30), std::fmax(1.5, r * 0.12));
    ellipse(cr, cx - r * 0.3, cy - r * 0.35, r * 0.25, r * 0.15);
    fillFlat(cr, palette::white, 0.7);
}

void dimBackdrop(cairo_t* cr, int w, int h, double alpha) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillFlat(cr, rgb(20, 12, 30), alpha);
}

void playfulBackdrop(cairo_t* cr, int w, int h, Rgb top, Rgb bottom, std::uint32_t seed) {
    verticalGradient(cr, 0, 0, w, h, top, bottom);
    // Circles and twinkles share one sequence, so changing the number of circles also moves the
    // twinkles.
    Scatter scatter(seed);
    for (int i = 0; i < 14; ++i) {
        circle(cr, scatter.range(0, w), scatter.range(0, h), scatter.range(30, 90));
        fillFlat(cr, palette::white, 0.08);
    }
    for (int i = 0; i < 26; ++i)
        twinkle(cr, scatter.range(0, w), scatter.range(0, h), scatter.range(5, 12), palette::white, 0.45);
}

namespace {
// Scales in proportion to the measured advance: 200 wide at size 20 with 150 allowed gives 15. The
// context is left at the unshrunk size, so outlinedText() sets the size again before measuring.
double fittedSize(cairo_t* cr, const std::string& words, double size, double maxWidth) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    if (extents.x_advance > maxWidth && extents.x_advance > 0) size *= maxWidth / extents.x_advance;
    return size;
}
}  // namespace

void fittedText(cairo_t* cr, const std::string& words, double cx, double cy, double size, double maxWidth, Rgb colour) {
    text(cr, words, cx, cy, fittedSize(cr, words, size, maxWidth), colour);
}

void outlinedText(cairo_t* cr, const std::string& words, double cx, double cy, double size, double maxWidth, Rgb colour,
                  double rim) {
    size = fittedSize(cr, words, size, maxWidth);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    // Subtracting the bearings centres the visible ink rather than the pen position.
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, cy - extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr, words.c_str());
    // The stroke straddles the letter edges and the fill covers its inner half, so a rim of 4
    // shows about 2 pixels.
    strokeOutline(cr, rim);
    text(cr, words, cx, cy, size, colour);
}

void rightText(cairo_t* cr, const std::string& words, double right, double cy, double size, Rgb colour) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    // Turns the right edge into the centre text() takes: ending at 268 with an advance of 60 gives
    // 238.
    text(cr, words, right - extents.x_advance / 2, cy, size, colour);
}

}  // namespace art::room
