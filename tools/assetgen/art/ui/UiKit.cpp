/*
 * Supplies the shared look of the interface: outlined text, glossy buttons, tiles, coins and the
 * coordinate box of the icons. Everything paints straight onto the caller's Cairo context, later
 * layers over earlier ones. pressed() and disabled() instead wrap a drawing function in a new one,
 * which renders the button into an off-screen group and then recolours the result, so they work
 * with whatever the button draws.
 */
#include "art/ui/UiKit.h"

#include <cmath>

namespace art::ui {

void add(const std::string& path, int w, int h, Draw draw) { assetgen::addImage({path, w, h, std::move(draw)}); }

Draw pressed(Draw normal) {
    return [normal](cairo_t* cr, int w, int h) {
        // The group saves the state as well, so the shift below ends with cairo_pop_group and the
        // face already contains it.
        cairo_push_group(cr);
        cairo_translate(cr, 0, 2);
        normal(cr, w, h);
        cairo_pattern_t* face = cairo_pop_group(cr);
        cairo_set_source(cr, face);
        cairo_paint(cr);
        // Darken only where the button is.
        cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
        // Black is laid on in proportion to the face's own alpha: opaque pixels keep 78% of their
        // brightness and empty ones stay empty.
        cairo_mask(cr, face);
        cairo_pattern_destroy(face);
    };
}

Draw disabled(Draw normal) {
    return [normal](cairo_t* cr, int w, int h) {
        cairo_push_group(cr);
        normal(cr, w, h);
        cairo_pattern_t* face = cairo_pop_group(cr);
        cairo_push_group(cr);
        cairo_set_source(cr, face);
        cairo_paint(cr);
        // This operator takes saturation from the source and keeps the hue and luminosity beneath.
        // The grey source has none, so the face turns grey. The second group keeps the operator
        // away from the picture's background and from the final fade.
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
        cairo_mask(cr, face);
        cairo_pattern_t* grey = cairo_pop_group(cr);
        cairo_set_source(cr, grey);
        cairo_paint_with_alpha(cr, 0.55);
        cairo_pattern_destroy(grey);
        cairo_pattern_destroy(face);
    };
}

// The width is in box units: 280 / s comes to 2.8 pixels after scaling, and the cap of 6 takes
// over below s of about 47, where s = 40 gives 2.4 pixels. s must be above zero, or the scale is
// not invertible.
IconBox::IconBox(cairo_t* cr, double cx, double cy, double s) : cr_(cr), line_(std::fmin(6.0, 280.0 / s)) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100.0, s / 100.0);
}

IconBox::~IconBox() { cairo_restore(cr_); }

void setSource(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void stroke(cairo_t* cr, Rgb colour, double width, double alpha) {
    setSource(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void label(cairo_t* cr, const std::string& words, double cx, double cy, double size, double maxWidth, Rgb colour,
           double rim) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    if (extents.width > maxWidth && extents.width > 0) {
        // Text 200 wide with a limit of 150 drops from size 20 to 15. It is measured again because
        // the centring needs the new extents.
        size *= maxWidth / extents.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, words.c_str(), &extents);
    }
    cairo_new_path(cr);
    // Centres the visible ink, not the advance width. With height 10, y_bearing -10 and cy = 50
    // the baseline lands at 55.
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, cy - extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr, words.c_str());
    if (rim > 0) {
        setSource(cr, palette::outline);
        cairo_set_line_width(cr, rim);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setSource(cr, colour);
    cairo_fill(cr);
}

void slab(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour) {
    roundedRect(cr, x, y + 3, w, h - 3, radius);
    fillOutlined(cr, shade(colour, -0.35), 3);
    // The face ends 5 above the slab's bottom, and that strip shows the darker lip.
    roundedRect(cr, x, y, w, h - 5, radius);
    fillOutlined(cr, colour, 3);
    roundedRect(cr, x + w * 0.12, y + 4, w * 0.76, (h - 5) * 0.34, std::fmin(radius, (h - 5) * 0.17));
    fillFlat(cr, palette::white, 0.32);
}

void roundButton(cairo_t* cr, int w, int h, Rgb colour) {
    // For 64 x 64 this gives r = 27.5 and cy = 30. The lip with its outline then ends at 62,
    // leaving the 2 pixels that pressed() needs.
    double r = std::fmin(w, h - 4) / 2.0 - 2.5;
    double cx = w / 2.0, cy = r + 2.5;
    circle(cr, cx, cy + 3, r);
    fillOutlined(cr, shade(colour, -0.35), 3);
    circle(cr, cx, cy, r);
    fillOutlined(cr, colour, 3);
    circle(cr, cx, cy, r - 5);
    stroke(cr, shade(colour, 0.45), 2.5, 0.8);
    ellipse(cr, cx - r * 0.3, cy - r * 0.45, r * 0.38, r * 0.2);
    fillFlat(cr, palette::white, 0.5);
}

void wordButton(cairo_t* cr, int w, int h, Rgb colour, const std::string& word) {
    slab(cr, 2, 2, w - 4, h - 4, (h - 9) / 2.0, colour);
    label(cr, word, w / 2.0, (h - 5) / 2.0, h * 0.42, w - 30);
}

void tileCard(cairo_t* cr, int w, int h, Rgb rim) {
    roundedRect(cr, 5, 7, w - 9, h - 10, 20);
    fillFlat(cr, palette::outline, 0.2);
    roundedRect(cr, 3, 3, w - 9, h - 10, 20);
    fillOutlined(cr, rim, 3);
    roundedRect(cr, 10, 10, w - 23, h - 24, 14);
    fillShaded(cr, colours::paper);
    // The header strip, where the game writes prices and levels in white.
    cairo_save(cr);
    roundedRect(cr, 10, 10, w - 23, h - 24, 14);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, kTileHeader);
    fillFlat(cr, shade(rim, -0.18));
    cairo_restore(cr);
}

void tileCaption(cairo_t* cr, int w, int h, Rgb colour, const std::string& word) {
    // The strip runs to h - 4 but is clipped to tileCard()'s paper, which ends at h - 14, so 30
    // pixels show. Both functions must keep the same rounded rectangle.
    double y = h - 44;
    cairo_save(cr);
    roundedRect(cr, 10, 10, w - 23, h - 24, 14);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, y, w, 40);
    fillFlat(cr, colour);
    cairo_restore(cr);
    label(cr, word, (w - 3) / 2.0, y + 16, 17, w - 34, palette::white, 3);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fillOutlined(cr, colours::gold, std::fmax(1.5, r * 0.14));
    circle(cr, cx, cy, r * 0.68);
    stroke(cr, shade(colours::gold, -0.3), std::fmax(1, r * 0.1));
    star(cr, cx, cy, r * 0.42, r * 0.18, 5);
    fillFlat(cr, shade(colours::gold, 0.55));
    ellipse(cr, cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.16);
    fillFlat(cr, palette::white, 0.6);
}

}  // namespace art::ui
