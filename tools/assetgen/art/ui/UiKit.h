#pragma once
// Drawing helpers shared by the interface pictures (ui/, menu/): registration in one line, pressed
// and disabled variants of a button, round and word buttons, menu tiles, outlined words and the
// colours the interface is built from.

#include "art/kit/Paint.h"
#include "core/Registry.h"

#include <functional>
#include <string>

namespace art::ui {

using Draw = std::function<void(cairo_t* cr, int w, int h)>;

/// Registers the picture at exactly w x h pixels.
void add(const std::string& path, int w, int h, Draw draw);
/// The same button pressed: shifted 2 px down and darker.
Draw pressed(Draw normal);
/// The same button disabled: grey and faded.
Draw disabled(Draw normal);

void setSource(cairo_t* cr, Rgb colour, double alpha = 1.0);
/// Strokes the current path in a colour with round joins and caps; the path is consumed.
void stroke(cairo_t* cr, Rgb colour, double width, double alpha = 1.0);

/// Bold words centred on (cx, cy), white (or colour) with a dark rim; shrunk to fit maxWidth.
void label(cairo_t* cr, const std::string& words, double cx, double cy, double size, double maxWidth,
           Rgb colour = palette::white, double rim = 3.5);

/// A glossy rounded slab with the dark outline and a darker lip under it (2 px margin kept free at
/// the bottom so the pressed variant can sink into it).
void slab(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour);
/// A round glossy button filling the picture, with a lip.
void roundButton(cairo_t* cr, int w, int h, Rgb colour);
/// A pill button filling the picture with its word.
void wordButton(cairo_t* cr, int w, int h, Rgb colour, const std::string& word);

/// Height of a tile's header strip from the picture's top.
inline constexpr double kTileHeader = 34;
/// A menu tile: cream card with a coloured rim and a darker header strip (the game writes prices
/// and levels there, 51 above the tile's centre), filling the picture less a small margin.
void tileCard(cairo_t* cr, int w, int h, Rgb rim);
/// The word strip along the bottom of a tile; the picture between header and caption is the
/// tile's, centred near 0.5 h.
void tileCaption(cairo_t* cr, int w, int h, Rgb colour, const std::string& word);

/// A gold coin.
void coin(cairo_t* cr, double cx, double cy, double r);

/// Scopes drawing to a box of -50 .. 50 units centred on (cx, cy) and s pixels across; line()
/// is an outline about 3 pixels wide at any size.
class IconBox {
public:
    IconBox(cairo_t* cr, double cx, double cy, double s);
    ~IconBox();
    IconBox(const IconBox&) = delete;
    IconBox& operator=(const IconBox&) = delete;
    double line() const { return line_; }
    /// Fills the current path shaded with the dark outline.
    void fill(Rgb colour) const { fillOutlined(cr_, colour, line_); }

private:
    cairo_t* cr_;
    double line_;
};

namespace colours {
inline constexpr Rgb coral = rgb(255, 128, 112);
inline constexpr Rgb teal = rgb(70, 196, 196);
inline constexpr Rgb gold = rgb(255, 200, 60);
inline constexpr Rgb wood = rgb(196, 136, 86);
inline constexpr Rgb paper = rgb(255, 250, 238);
inline constexpr Rgb navy = rgb(64, 86, 150);
}  // namespace colours

}  // namespace art::ui
