/*
 * Turns drawing functions written in pet space into registered pictures, and supplies the paths
 * and paint steps those functions are built from. Path helpers only append to the current cairo
 * path; a fill or stroke helper then paints it and uses it up, so each path has to be finished
 * before the next is begun. Source colour and line settings stay on the context afterwards.
 * ornament combines both kinds and paints a finished detail.
 */
#include "art/pet/PetKit.h"

#include <cmath>

namespace art::pet {

// Moves the origin so that `centre` lands in the middle of the picture. A hat of 331 x 336 centred
// on (-3, 148) has the head anchor at pixel (168.5, 316). The centre and the function are captured
// by copy because the drawing is handed over as a callback.
void add(const std::string& path, int w, int h, Point centre, Draw draw) {
    assetgen::addImage({path, w, h, [centre, draw](cairo_t* cr, int width, int height) {
                            cairo_translate(cr, width / 2.0 - centre.x, height / 2.0 + centre.y);
                            draw(cr);
                        }});
}

// An anchor of (0.75, 0.25) on an 89 x 99 picture puts the centre 22.25 to the left of `at` and
// 24.75 above it.
Point anchored(Point at, double ax, double ay, int w, int h) { return {at.x + (0.5 - ax) * w, at.y + (0.5 - ay) * h}; }

void headPath(cairo_t* cr) { ellipse(cr, 0, -kHeadCy, kHeadRx, kHeadRy); }

// The gradient's end is moved to 35% of the width, so the light falls mostly from above and
// slightly from the left.
void shadedSource(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb colour) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x1, y1, x1 + (x2 - x1) * 0.35, y2);
    Rgb light = shade(colour, 0.25), dark = shade(colour, -0.12);
    cairo_pattern_add_color_stop_rgb(gradient, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, gradient);
    // Drops only this function's reference; the context holds its own.
    cairo_pattern_destroy(gradient);
}

// Works in three passes over the parts: measure, outline, fill. It starts by clearing the current
// path, so an unpainted path of the caller is lost.
void fillUnion(cairo_t* cr, const std::vector<PathFn>& parts, Rgb colour, double outline) {
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    cairo_new_path(cr);
    for (const auto& part : parts) {
        part(cr);
        double a, b, c, d;
        // Each part is measured alone and merged into one box, which gives all parts the same
        // gradient and leaves no visible seam.
        cairo_path_extents(cr, &a, &b, &c, &d);
        x1 = std::fmin(x1, a), y1 = std::fmin(y1, b), x2 = std::fmax(x2, c), y2 = std::fmax(y2, d);
        cairo_new_path(cr);
    }
    if (outline > 0) {
        for (const auto& part : parts) {
            part(cr);
            // Double width, because the fills below cover the inner half: an outline of 3 is
            // stroked 6 wide and 3 remain outside. All strokes precede all fills, which removes
            // the lines between overlapping parts.
            strokeOutline(cr, outline * 2);
        }
    }
    for (const auto& part : parts) {
        part(cr);
        shadedSource(cr, x1, y1, x2, y2, colour);
        cairo_fill(cr);
    }
}

void strokeOutline(cairo_t* cr, double width) { strokeColour(cr, palette::outline, width); }

void strokeColour(cairo_t* cr, Rgb colour, double width, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

Rgb accent(int index) {
    static const Rgb colours[] = {palette::red,    palette::sky,    palette::yellow, palette::pink, palette::green,
                                  palette::purple, palette::orange, palette::blue,   palette::mint};
    int n = sizeof colours / sizeof colours[0];
    // The second modulo brings negative indexes into range: -1 becomes 8, and 14 becomes 5.
    return colours[((index % n) + n) % n];
}

namespace {
// Converts a Catmull-Rom spline to Bezier segments, so the curve passes through each point.
// Neighbours wrap around when closed and repeat the end point when open. For open points at x = 0,
// 6, 12 the first segment's control points are at 1 and 4. Fewer than two points add nothing.
void curveThrough(cairo_t* cr, const std::vector<Point>& p, bool closed) {
    const int n = static_cast<int>(p.size());
    if (n < 2) return;
    auto at = [&](int i) {
        if (closed) return p[((i % n) + n) % n];
        return p[std::max(0, std::min(n - 1, i))];
    };
    cairo_move_to(cr, p[0].x, p[0].y);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}
}  // namespace

void smoothClosed(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_sub_path(cr);
    curveThrough(cr, points, true);
}

void smoothOpen(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_sub_path(cr);
    curveThrough(cr, points, false);
}

// Petal circles sit 0.55 r from the centre with radius 0.48 r, starting at the top. With five
// petals a small gap stays in the middle, which ornament covers with its yellow disc.
void flower(cairo_t* cr, double cx, double cy, double r, int petals) {
    for (int i = 0; i < petals; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / petals;
        circle(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.48);
    }
}

void bow(cairo_t* cr, double cx, double cy, double w) {
    double h = w * 0.45;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx - w * 0.2, cy - h, cx - w * 0.5, cy - h, cx - w * 0.5, cy);
    cairo_curve_to(cr, cx - w * 0.5, cy + h, cx - w * 0.2, cy + h, cx, cy);
    cairo_curve_to(cr, cx + w * 0.2, cy - h, cx + w * 0.5, cy - h, cx + w * 0.5, cy);
    cairo_curve_to(cr, cx + w * 0.5, cy + h, cx + w * 0.2, cy + h, cx, cy);
    cairo_close_path(cr);
}

void ornament(cairo_t* cr, int kind, double cx, double cy, double size, Rgb colour) {
    // Wraps any kind into 0..3, so callers may count past the end: 5 gives a bow.
    switch (((kind % 4) + 4) % 4) {
    case 0:
        fillUnion(cr, {[=](cairo_t* c) { flower(c, cx, cy, size / 2, 5); }}, colour, 1.5);
        circle(cr, cx, cy, size * 0.16);
        fillOutlined(cr, palette::yellow, 1.5);
        break;
    case 1:
        bow(cr, cx, cy, size);
        fillOutlined(cr, colour, 2);
        circle(cr, cx, cy, size * 0.12);
        fillOutlined(cr, shade(colour, -0.15), 1.5);
        break;
    case 2:
        star(cr, cx, cy, size / 2, size / 4.4, 5);
        fillOutlined(cr, colour, 2);
        break;
    default:
        heart(cr, cx, cy + size * 0.08, size);
        fillOutlined(cr, colour, 2);
        break;
    }
}

}  // namespace art::pet

namespace art::pet {
// Two half circles, which cairo_arc joins with straight sides. If both ends coincide, atan2(0, 0)
// yields 0 and the result is a full circle.
void capsule(cairo_t* cr, double ax, double ay, double bx, double by, double radius) {
    double angle = std::atan2(by - ay, bx - ax);
    cairo_new_sub_path(cr);
    cairo_arc(cr, bx, by, radius, angle - M_PI / 2, angle + M_PI / 2);
    cairo_arc(cr, ax, ay, radius, angle + M_PI / 2, angle + 3 * M_PI / 2);
    cairo_close_path(cr);
}
}  // namespace art::pet
