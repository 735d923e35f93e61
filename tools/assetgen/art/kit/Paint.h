#pragma once
// The house style of the pack: rounded shapes, soft colours, dark outlines, light from the top left.
// Every art module draws through these helpers so the whole game reads as one hand.

#include <cairo.h>

#include <string>

namespace art {

struct Rgb {
    double r = 1, g = 1, b = 1;
};

/// 0..255 components, as the game's tints are given.
constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

namespace palette {
inline constexpr Rgb outline = rgb(58, 42, 52);  // the dark outline of everything
inline constexpr Rgb white = rgb(255, 255, 255);
inline constexpr Rgb lightGrey = rgb(228, 228, 232);  // shading of tintable (white) pictures
inline constexpr Rgb midGrey = rgb(190, 190, 198);
inline constexpr Rgb skin = rgb(255, 222, 196);
inline constexpr Rgb skinShade = rgb(242, 196, 168);
inline constexpr Rgb pink = rgb(255, 160, 190);
inline constexpr Rgb red = rgb(236, 86, 92);
inline constexpr Rgb orange = rgb(255, 170, 80);
inline constexpr Rgb yellow = rgb(255, 222, 90);
inline constexpr Rgb green = rgb(132, 208, 110);
inline constexpr Rgb mint = rgb(150, 226, 200);
inline constexpr Rgb sky = rgb(130, 196, 246);
inline constexpr Rgb blue = rgb(86, 140, 226);
inline constexpr Rgb purple = rgb(170, 130, 226);
inline constexpr Rgb brown = rgb(168, 112, 76);
inline constexpr Rgb cream = rgb(255, 246, 222);
}  // namespace palette

/// Lighter (amount > 0) or darker (amount < 0) by mixing with white or black.
Rgb shade(Rgb colour, double amount);

// Paths (they only build the path; fill or stroke afterwards).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void heart(cairo_t* cr, double cx, double cy, double size);

/// Fills the current path with a top-left-lit gradient of the colour and strokes the dark outline.
/// The path is consumed.
void fillOutlined(cairo_t* cr, Rgb colour, double outlineWidth = 3.0);
/// The same without the outline.
void fillShaded(cairo_t* cr, Rgb colour);
/// Flat fill, path consumed.
void fillFlat(cairo_t* cr, Rgb colour, double alpha = 1.0);
/// Fills the rectangle with a gradient from top (at y) to bottom (at y + h).
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
/// A soft four-pointed twinkle, filled flat.
void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha = 1.0);
/// A soft white highlight ellipse at the top left of a box, for the glossy look.
void highlight(cairo_t* cr, double x, double y, double w, double h);

/// Centred text in the pack's UI face (DejaVu Sans Bold), for pictures that carry digits or words.
void text(cairo_t* cr, const std::string& words, double cx, double cy, double size, Rgb colour);

}  // namespace art
