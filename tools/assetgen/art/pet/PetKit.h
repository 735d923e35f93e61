#pragma once
// Drawing helpers shared by the pet's pictures. Every part of the pet is drawn in one "pet space":
// design units with the origin at the head anchor (the bottom centre of the face) and y growing
// upwards, so that pictures placed at their offsets line up. Drawing code works in that space with
// y negated (cairo's y grows downwards): the pet-space point (x, y) is drawn at (x, -y).

#include "art/kit/Paint.h"
#include "core/Registry.h"

#include <functional>
#include <string>
#include <vector>

namespace art::pet {

struct Point {
    double x = 0, y = 0;
};

using Draw = std::function<void(cairo_t* cr)>;
using PathFn = std::function<void(cairo_t* cr)>;

/// Registers `path` at w x h pixels, its centre at `centre` of pet space (y up).
void add(const std::string& path, int w, int h, Point centre, Draw draw);

/// The pet-space centre of a w x h picture whose anchor (fractions from the bottom left) is at `at`.
Point anchored(Point at, double ax, double ay, int w, int h);

// The head: the face is an ellipse resting on the anchor.
inline constexpr double kHeadCy = 88, kHeadRx = 96, kHeadRy = 86;
/// The face outline path (y negated like all drawing).
void headPath(cairo_t* cr);

/// Fills several overlapping paths as one shape: one outline around the union, one top-left-lit
/// gradient over all of it.
void fillUnion(cairo_t* cr, const std::vector<PathFn>& parts, Rgb colour, double outline = 3.0);
/// Sets a top-left-lit gradient of the colour over the box as the source.
void shadedSource(cairo_t* cr, double x1, double y1, double x2, double y2, Rgb colour);

/// Strokes the current path in the outline colour (round caps and joins); the path is consumed.
void strokeOutline(cairo_t* cr, double width);
/// Strokes the current path in a colour; the path is consumed.
void strokeColour(cairo_t* cr, Rgb colour, double width, double alpha = 1.0);

/// Bright accent colours for the untinted detail overlays, picked by index.
Rgb accent(int index);

/// A smooth closed path through the points, given in drawing coordinates (y down).
void smoothClosed(cairo_t* cr, const std::vector<Point>& points);
/// A smooth open path through the points (drawing coordinates).
void smoothOpen(cairo_t* cr, const std::vector<Point>& points);

/// Small shapes used on many overlays (paths only).
void flower(cairo_t* cr, double cx, double cy, double r, int petals);
void bow(cairo_t* cr, double cx, double cy, double w);

/// A flower / bow / star / heart filled in a colour with the outline (kind 0..3).
void ornament(cairo_t* cr, int kind, double cx, double cy, double size, Rgb colour);

}  // namespace art::pet

namespace art::pet {
/// A round-ended bar from a to b (drawing coordinates), as a path.
void capsule(cairo_t* cr, double ax, double ay, double bx, double by, double radius);
}  // namespace art::pet
