/*
 * Registers pictures under the common asset folder and supplies the repeatable scatter numbers and
 * the shapes that the game modules draw with. Larger shapes are built from smaller ones: a tree is
 * a trunk with a bush on top, and a word button is a button body with text. They paint from back
 * to front, so shadows and outlines come before the faces and highlights that partly cover them.
 * Apart from a Scatter's own state, what they share is the cairo context, where some leave line
 * settings changed for whatever is drawn next.
 */
#include "art/games/GameKit.h"

#include <cmath>

namespace art::games {

void add(const std::string& name, int w, int h, Draw draw) {
    assetgen::addImage({"game_asset/" + name, w, h, std::move(draw)});
}

double Scatter::next() {
    // Each call moves the state on, so one more or one fewer call changes all later values. The
    // low 8 bits, the least random in this kind of generator, are dropped. A state of 0 becomes
    // 1013904223, then 3960563 / 16777216, about 0.236.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
}

double Scatter::range(double low, double high) { return low + (high - low) * next(); }

void cloudPath(cairo_t* cr, double x, double y, double w, double h) {
    // A flat bottom with three bumps on top, the middle one the biggest.
    double base = y + h * 0.78;
    // The body reaches down to 0.95 of h, while the lowest bump ends at 0.76, so the underside
    // stays flat. This only builds the path; the caller paints it.
    roundedRect(cr, x + w * 0.04, y + h * 0.45, w * 0.92, h * 0.5, h * 0.25);
    circle(cr, x + w * 0.28, base - h * 0.32, h * 0.3);
    circle(cr, x + w * 0.52, base - h * 0.42, h * 0.38);
    circle(cr, x + w * 0.74, base - h * 0.3, h * 0.27);
}

void cloud(cairo_t* cr, double x, double y, double w, double h, double outlineWidth) {
    cairo_save(cr);
    // The winding rule keeps the places where bumps overlap solid.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cloudPath(cr, x, y, w, h);
    // Stroking clears the path, so a copy is kept for the fill. The fill then hides the inner half
    // of the double-width line and the lines inside the overlaps, leaving outlineWidth around the
    // whole cloud.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gradient, 0.3, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.86, 0.9, 0.97);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

void softCloud(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cloudPath(cr, x, y, w, h);
    fillFlat(cr, palette::white, alpha);
}

void buttonBody(cairo_t* cr, double x, double y, double w, double h, Rgb colour, double radius) {
    // The dark base ends at y + h and the face at y + h - 5, so a 5 unit lip shows below.
    roundedRect(cr, x, y + 4, w, h - 4, radius);
    fillFlat(cr, shade(colour, -0.35));
    roundedRect(cr, x, y, w, h - 5, radius);
    fillOutlined(cr, colour);
    roundedRect(cr, x + 6, y + 4, w - 12, (h - 5) * 0.42, radius * 0.7);
    fillFlat(cr, palette::white, 0.3);
}

void wordButton(cairo_t* cr, int w, int h, Rgb colour, const std::string& word, bool pressed) {
    Rgb body = pressed ? shade(colour, -0.15) : colour;
    double dy = pressed ? 3 : 0;
    buttonBody(cr, 3, 3 + dy, w - 6, h - 6 - dy, body, (h - 6) * 0.45);
    double size = h * 0.42;
    text(cr, word, w / 2.0 + 1.5, h / 2.0 + dy - 0.5, size, shade(colour, -0.55));
    text(cr, word, w / 2.0, h / 2.0 + dy - 2, size, palette::white);
}

void pauseButton(cairo_t* cr, int w, int h, Rgb colour) {
    // The smaller side sets the radius, so the button stays round in an oblong picture: 64 x 64
    // gives 29.
    double r = std::fmin(w, h) / 2.0 - 3;
    circle(cr, w / 2.0, h / 2.0 + 2, r);
    fillFlat(cr, shade(colour, -0.35));
    circle(cr, w / 2.0, h / 2.0, r - 1);
    fillOutlined(cr, colour);
    ellipse(cr, w / 2.0 - r * 0.25, h / 2.0 - r * 0.5, r * 0.5, r * 0.25);
    fillFlat(cr, palette::white, 0.35);
    double barW = r * 0.26, barH = r * 0.95;
    for (int side : {-1, 1}) {
        roundedRect(cr, w / 2.0 + side * r * 0.25 - barW / 2, h / 2.0 - barH / 2, barW, barH, barW / 2);
        fillOutlined(cr, palette::white, 2);
    }
}

void labelPanel(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    roundedRect(cr, x, y, w, h, h / 2);
    fillOutlined(cr, colour);
    // The inset takes 10 off the height, so h has to be more than 10: 44 gives an inner bar of 34
    // with radius 17.
    roundedRect(cr, x + 5, y + 5, w - 10, h - 10, (h - 10) / 2);
    fillFlat(cr, shade(colour, -0.35), 0.55);
}

void grassTufts(cairo_t* cr, double x0, double x1, double y, double height, Rgb colour, std::uint32_t seed) {
    Scatter scatter(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    double x = x0;
    // height must be above 0, because the random step it scales is what moves x forward. The last
    // tuft may end beyond x1.
    while (x < x1) {
        double step = scatter.range(height * 0.5, height * 0.9);
        double top = y - scatter.range(height * 0.6, height);
        cairo_curve_to(cr, x + step * 0.1, top, x + step * 0.9, top, x + step, y);
        x += step;
    }
    cairo_line_to(cr, x1, y + height);
    cairo_line_to(cr, x0, y + height);
    cairo_close_path(cr);
    fillOutlined(cr, colour, 2.5);
}

void bush(cairo_t* cr, double cx, double y, double w, double h, Rgb colour) {
    cairo_new_path(cr);
    circle(cr, cx - w * 0.25, y - h * 0.38, h * 0.38);
    circle(cr, cx + w * 0.25, y - h * 0.38, h * 0.38);
    circle(cr, cx, y - h * 0.55, h * 0.45);
    roundedRect(cr, cx - w * 0.45, y - h * 0.45, w * 0.9, h * 0.45, h * 0.2);
    // Same method as in cloud(): the later fill hides the inner half of the 5 wide line and leaves
    // 2.5 outside.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    fillShaded(cr, colour);
    cairo_path_destroy(path);
    circle(cr, cx - w * 0.08, y - h * 0.7, h * 0.12);
    fillFlat(cr, palette::white, 0.25);
}

void tree(cairo_t* cr, double cx, double y, double w, double h, Rgb crown) {
    roundedRect(cr, cx - w * 0.09, y - h * 0.45, w * 0.18, h * 0.45, w * 0.05);
    fillOutlined(cr, palette::brown, 2.5);
    // The crown starts 0.32 of h above the ground and the trunk is 0.45 tall, so they overlap by
    // 0.13, 18.2 units for a tree of 140, and no gap shows.
    bush(cr, cx, y - h * 0.32, w, h * 0.68, crown);
}

void shinyStar(cairo_t* cr, double cx, double cy, double r, Rgb colour, double outlineWidth) {
    star(cr, cx, cy, r, r * 0.5, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillOutlined(cr, colour, outlineWidth);
    star(cr, cx - r * 0.12, cy - r * 0.1, r * 0.45, r * 0.22, 5);
    fillFlat(cr, palette::white, 0.45);
}

// All sizes scale with s and cy is the eye line. The cheeks reach 0.58 of s to each side, about 14
// units for s 24.
void cuteFace(cairo_t* cr, double cx, double cy, double s) {
    for (int side : {-1, 1}) {
        circle(cr, cx + side * s * 0.32, cy, s * 0.11);
        fillFlat(cr, palette::outline);
        circle(cr, cx + side * s * 0.32 - s * 0.035, cy - s * 0.04, s * 0.04);
        fillFlat(cr, palette::white);
        ellipse(cr, cx + side * s * 0.48, cy + s * 0.16, s * 0.1, s * 0.06);
        fillFlat(cr, palette::pink, 0.7);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + s * 0.08, s * 0.12, 0.15 * M_PI, 0.85 * M_PI);
    strokeOutline(cr, s * 0.05);
}

void strokeOutline(cairo_t* cr, double width) {
    // Strokes and clears the current path. The colour, width and round caps and joins stay set
    // afterwards, which henLeg's coloured passes make use of.
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace art::games
