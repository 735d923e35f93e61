/*
 * Builds shapes on a Cairo context and paints them. The path builders leave colour and painting to
 * the caller, who then calls one of the fills, which consume the path. The shaded fills take their
 * gradient from the bounds of the path, so the path must be complete before they run. The
 * highlight, twinkle, gradient and text helpers paint by themselves.
 */
#include "art/kit/Paint.h"

#include <cmath>

namespace art {

// Moves each channel the given share of the way to 1, or scales it towards 0: 0.4 becomes 0.55 at
// amount 0.25 and 0.352 at -0.12. Amounts within -1 to 1 keep the channels in range.
Rgb shade(Rgb c, double amount) {
    if (amount >= 0) return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount};
    double keep = 1 + amount;
    return {c.r * keep, c.g * keep, c.b * keep};
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Beyond half the shorter side the corner arcs would overlap. A 28 x 10 box with radius 5 sits
    // exactly at the limit and gets fully round ends.
    radius = std::fmin(radius, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    // cairo_arc joins each corner to the previous one with a straight line, which makes three of
    // the sides; closing the path adds the top one.
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would give Cairo a matrix it cannot invert and put the context into an error
    // state, so nothing is added to the path.
    if (rx <= 0 || ry <= 0) return;
    // The path keeps its shape after the restore, while a later stroke uses the unscaled pen and
    // so has an even width all round.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); }

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double radius = i % 2 ? inner : outer;
        // Starts straight up and alternates tips and notches: 4 points give 8 corners, 45 degrees
        // apart.
        double angle = -M_PI / 2 + i * M_PI / points;
        double x = cx + radius * std::cos(angle), y = cy + radius * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
    cairo_close_path(cr);
}

namespace {
// Needs the finished path still in place, because the gradient runs over its extents. The axis
// leans right by 35% of the width on its way down, which puts the light end at the top left.
void setShadedSource(cairo_t* cr, Rgb colour) {
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x1, y1, x1 + (x2 - x1) * 0.35, y2);
    Rgb light = shade(colour, 0.25), dark = shade(colour, -0.12);
    cairo_pattern_add_color_stop_rgb(gradient, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, gradient);
    // The context holds its own reference to the pattern, so only the local one is dropped here.
    cairo_pattern_destroy(gradient);
}
}  // namespace

void fillOutlined(cairo_t* cr, Rgb colour, double outlineWidth) {
    setShadedSource(cr, colour);
    // The path must survive the fill for the stroke below. Half of the outline falls outside the
    // shape, so a width of 3 adds 1.5 on each side.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fillShaded(cairo_t* cr, Rgb colour) {
    setShadedSource(cr, colour);
    cairo_fill(cr);
}

void fillFlat(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
    cairo_fill(cr);
}

void highlight(cairo_t* cr, double x, double y, double w, double h) {
    ellipse(cr, x + w * 0.32, y + h * 0.26, w * 0.2, h * 0.12);
    fillFlat(cr, palette::white, 0.55);
}

void text(cairo_t* cr, const std::string& words, double cx, double cy, double size, Rgb colour) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    // Centres the inked box rather than the pen origin: with width 40, x_bearing 2 and cx 50 the
    // pen starts at 28 and the ink covers 30 to 70.
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, cy - extents.height / 2 - extents.y_bearing);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_show_text(cr, words.c_str());
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    // The rectangle joins whatever path is already open, so call this with no path pending.
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit at the same spot near the centre, 12% of r out on each axis, which
    // pulls the sides in and leaves thin tips.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    fillFlat(cr, colour, alpha);
}

}  // namespace art
