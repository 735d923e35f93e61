#pragma once
// Drawing helpers shared by the room pictures (bg/, wall/, floor/, misc/, milk/, achievement/,
// game_icon/): registration in one line, a seeded scatter generator, panels, ribbons, coins and
// words that shrink to fit.

#include "art/kit/Paint.h"
#include "core/Registry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace art::room {

using Draw = std::function<void(cairo_t* cr, int w, int h)>;

/// Registers the picture at exactly w x h pixels.
void add(const std::string& path, int w, int h, Draw draw);

/// A tiny deterministic generator for scattered details.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double next();                          // 0 .. 1
    double range(double low, double high);  // low .. high
private:
    std::uint32_t state_;
};

void setSource(cairo_t* cr, Rgb colour, double alpha = 1.0);
/// Strokes the current path in the outline colour (round joins and caps); the path is consumed.
void strokeOutline(cairo_t* cr, double width);
/// Strokes the current path in a colour; the path is consumed.
void strokeColour(cairo_t* cr, Rgb colour, double width, double alpha = 1.0);

/// A big rounded card with the dark outline, a lighter inner rim and a soft drop shadow.
void panel(cairo_t* cr, double x, double y, double w, double h, Rgb colour, double radius = 28);
/// A title ribbon with folded ends centred on (cx, cy), its word written on it.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, Rgb colour, const std::string& word);
/// A recessed plate for a number the game writes on it.
void plate(cairo_t* cr, double cx, double cy, double w, double h);
/// A gold coin.
void coin(cairo_t* cr, double cx, double cy, double r);
/// Translucent dark cover of the whole picture, for popups over the running scene.
void dimBackdrop(cairo_t* cr, int w, int h, double alpha);
/// A playful backdrop: vertical gradient with big faint circles and twinkles.
void playfulBackdrop(cairo_t* cr, int w, int h, Rgb top, Rgb bottom, std::uint32_t seed);

/// Centred bold words no wider than maxWidth (the size shrinks when needed).
void fittedText(cairo_t* cr, const std::string& words, double cx, double cy, double size, double maxWidth, Rgb colour);
/// The same with a dark rim around the letters, for words on coloured ground.
void outlinedText(cairo_t* cr, const std::string& words, double cx, double cy, double size, double maxWidth, Rgb colour,
                  double rim = 4);
/// Right-aligned bold words ending at x.
void rightText(cairo_t* cr, const std::string& words, double right, double cy, double size, Rgb colour);

}  // namespace art::room
