#pragma once
// Drawing helpers shared by the mini-games' pictures (game_asset/): registration in one line,
// skies, clouds, round buttons, panels and a small seeded scatter generator.

#include "art/kit/Paint.h"
#include "core/Registry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace art::games {

using Draw = std::function<void(cairo_t* cr, int w, int h)>;

/// Registers "game_asset/<name>" at exactly w x h pixels.
void add(const std::string& name, int w, int h, Draw draw);

/// A tiny deterministic generator for scattered details (grass, stars, bubbles).
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double next();                          // 0 .. 1
    double range(double low, double high);  // low .. high
private:
    std::uint32_t state_;
};

/// A puffy cloud path filling roughly the box.
void cloudPath(cairo_t* cr, double x, double y, double w, double h);
/// A cloud filled white with a soft bottom shade and the dark outline.
void cloud(cairo_t* cr, double x, double y, double w, double h, double outlineWidth = 3.0);
/// A soft flat cloud without outline (far background).
void softCloud(cairo_t* cr, double x, double y, double w, double h, double alpha);
/// A glossy rounded button body filling the box minus a margin.
void buttonBody(cairo_t* cr, double x, double y, double w, double h, Rgb colour, double radius);
/// A glossy button with a word on it (pressed: darker and shifted down a little).
void wordButton(cairo_t* cr, int w, int h, Rgb colour, const std::string& word, bool pressed = false);
/// A round pause button (two bars) filling the picture.
void pauseButton(cairo_t* cr, int w, int h, Rgb colour);
/// A rounded panel for labels, darker inset to read white digits on.
void labelPanel(cairo_t* cr, double x, double y, double w, double h, Rgb colour);
/// A round-bellied grass tuft row along y (the bottom edge of grass), from x0 to x1.
void grassTufts(cairo_t* cr, double x0, double x1, double y, double height, Rgb colour, std::uint32_t seed);
/// A bush of a few overlapping circles standing on y.
void bush(cairo_t* cr, double cx, double y, double w, double h, Rgb colour);
/// A simple round-crowned tree standing on y.
void tree(cairo_t* cr, double cx, double y, double w, double h, Rgb crown);
/// A five-pointed star with outline and gloss.
void shinyStar(cairo_t* cr, double cx, double cy, double r, Rgb colour, double outlineWidth = 3.0);
/// Kawaii face pieces: two dot eyes with a shine and a small smile.
void cuteFace(cairo_t* cr, double cx, double cy, double size);
/// A stroke of the dark outline colour, round caps.
void strokeOutline(cairo_t* cr, double width);

}  // namespace art::games
