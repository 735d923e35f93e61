/*
 * Draws the care and mini-game emblems at whatever place and size the caller asks for. The public
 * functions open a scaled 100 x 100 box with beginBox, pass it to one drawing routine chosen by
 * kind or game number, and then restore the cairo state. The outline width travels with the
 * context in a Box, already corrected for the scale, so lines keep their thickness at different
 * sizes. Later shapes cover earlier ones, so the order of the drawing calls is part of each
 * picture. Titles and colours of the games come from a table indexed by the same game number.
 */
#include "art/room/Emblems.h"

#include "art/room/RoomKit.h"

#include <cmath>
#include <string>

namespace art::room {
namespace {

// Every emblem draws in a 100 x 100 box centred on the origin; `ow` is the outline width there.
struct Box {
    cairo_t* cr;
    // Given in box units, so it is already divided by the scale; routines multiply it by 0.7 to
    // 1.3 for finer or heavier lines.
    double ow;
};

// Leaves a cairo_save open that the caller must close with cairo_restore, or the scale leaks into
// later drawing. Translating before scaling keeps cx and cy in the caller's units. The size must
// not be zero, because cairo rejects a zero scale and outlineFor divides by it.
void beginBox(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100, size / 100);
}

// Cancels the box's scale so that an outline comes out 2.6 caller units wide: at size 50 it
// returns 5.2, which the scale of 0.5 brings back to 2.6.
double outlineFor(double size) { return 2.6 * 100 / size; }

void label(cairo_t* cr, const std::string& words, double cx, double cy, double size, Rgb colour) {
    text(cr, words, cx, cy, size, colour);
}

// --- care ladders ----------------------------------------------------------------------------

void bottleEmblem(Box b) {
    cairo_t* cr = b.cr;
    // The teat goes first because the collar, drawn last from y -28 to -16, hides both its base
    // and the top of the bottle.
    cairo_move_to(cr, -9, -26);
    cairo_curve_to(cr, -9, -40, 9, -40, 9, -26);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(255, 214, 160), b.ow);
    roundedRect(cr, -18, -20, 36, 62, 10);
    fillOutlined(cr, palette::white, b.ow);
    cairo_save(cr);
    roundedRect(cr, -18, -20, 36, 62, 10);
    cairo_clip(cr);
    // The milk overshoots the body at the sides and bottom, and the clip gives it the rounded
    // corners. It also covers the inner half of the body's outline, which is why that is stroked
    // again after the restore.
    cairo_rectangle(cr, -20, 2, 40, 42);
    fillFlat(cr, rgb(255, 240, 200));
    cairo_restore(cr);
    roundedRect(cr, -18, -20, 36, 62, 10);
    strokeOutline(cr, b.ow);
    roundedRect(cr, -22, -28, 44, 12, 4);
    fillOutlined(cr, palette::sky, b.ow);
}

void healEmblem(Box b) {
    cairo_t* cr = b.cr;
    heart(cr, 0, -2, 92);
    fillOutlined(cr, palette::red, b.ow);
    // Both bars of the cross are centred on (0, -4) and filled together.
    roundedRect(cr, -7, -24, 14, 40, 4);
    roundedRect(cr, -20, -11, 40, 14, 4);
    fillFlat(cr, palette::white);
    highlight(cr, -40, -34, 40, 40);
}

void cleanEmblem(Box b) {
    cairo_t* cr = b.cr;
    roundedRect(cr, -34, -4, 60, 34, 12);
    fillOutlined(cr, palette::pink, b.ow);
    highlight(cr, -34, -4, 60, 34);
    // Each entry is a bubble's centre and radius; the first one spells out std::tuple so that the
    // plain braces after it convert to the same type.
    for (auto [x, y, r] : {std::tuple{16.0, -22.0, 13.0}, {-10.0, -28.0, 9.0}, {34.0, -2.0, 8.0}, {4.0, -42.0, 6.0}}) {
        circle(cr, x, y, r);
        fillOutlined(cr, rgb(210, 240, 255), b.ow * 0.8);
        circle(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
        fillFlat(cr, palette::white);
    }
}

void energyEmblem(Box b) {
    cairo_t* cr = b.cr;
    cairo_move_to(cr, 8, -44);
    cairo_line_to(cr, -26, 6);
    cairo_line_to(cr, -2, 6);
    cairo_line_to(cr, -10, 44);
    cairo_line_to(cr, 26, -8);
    cairo_line_to(cr, 2, -8);
    cairo_close_path(cr);
    fillOutlined(cr, palette::yellow, b.ow);
}

void shirtEmblem(Box b) {
    cairo_t* cr = b.cr;
    // Runs clockwise from the left of the collar; the left half repeats the right half's points
    // with x negated, so a change on one side needs its mirror on the other.
    cairo_move_to(cr, -14, -34);
    cairo_curve_to(cr, -6, -26, 6, -26, 14, -34);
    cairo_line_to(cr, 40, -20);
    cairo_line_to(cr, 30, 0);
    cairo_line_to(cr, 22, -4);
    cairo_line_to(cr, 22, 36);
    cairo_line_to(cr, -22, 36);
    cairo_line_to(cr, -22, -4);
    cairo_line_to(cr, -30, 0);
    cairo_line_to(cr, -40, -20);
    cairo_close_path(cr);
    fillOutlined(cr, palette::blue, b.ow);
    star(cr, 0, 8, 11, 5, 5);
    fillFlat(cr, palette::yellow);
}

void padEmblem(Box b) {
    cairo_t* cr = b.cr;
    cairo_move_to(cr, -30, -18);
    cairo_line_to(cr, 30, -18);
    cairo_curve_to(cr, 50, -18, 52, 30, 36, 30);
    cairo_curve_to(cr, 26, 30, 22, 14, 12, 14);
    cairo_line_to(cr, -12, 14);
    cairo_curve_to(cr, -22, 14, -26, 30, -36, 30);
    cairo_curve_to(cr, -52, 30, -50, -18, -30, -18);
    cairo_close_path(cr);
    fillOutlined(cr, palette::purple, b.ow);
    // The two bars cross at (-21, -1) to make the direction pad.
    roundedRect(cr, -30, -4, 18, 6, 2);
    roundedRect(cr, -24, -10, 6, 18, 2);
    fillFlat(cr, palette::white);
    circle(cr, 22, -6, 5);
    fillFlat(cr, palette::yellow);
    circle(cr, 32, 4, 5);
    fillFlat(cr, palette::red);
}

// --- mini-games -----------------------------------------------------------------------------

void numberTile(Box b, double x, double y, double s, Rgb colour, const char* number) {
    // x and y are the tile's centre. Numbers longer than one character get smaller text so they
    // fit: on a 38 tile "16" is set at 16.7 and "8" at 21.3.
    roundedRect(b.cr, x - s / 2, y - s / 2, s, s, s * 0.18);
    fillOutlined(b.cr, colour, b.ow);
    label(b.cr, number, x, y, s * (std::string(number).size() > 1 ? 0.44 : 0.56), palette::white);
}

void fish(cairo_t* cr, double x, double y, double s, Rgb colour, double ow) {
    // The fish faces right and reaches from x - 0.7 s to x + 0.5 s, so it is 1.2 s long and sits
    // off-centre. At size 30 and x 22 it covers 1 to 37, within the 40-wide memory card.
    cairo_move_to(cr, x + s * 0.5, y);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.45, x - s * 0.35, y - s * 0.35, x - s * 0.45, y);
    cairo_curve_to(cr, x - s * 0.35, y + s * 0.35, x + s * 0.2, y + s * 0.45, x + s * 0.5, y);
    cairo_close_path(cr);
    cairo_move_to(cr, x - s * 0.4, y);
    cairo_line_to(cr, x - s * 0.7, y - s * 0.25);
    cairo_line_to(cr, x - s * 0.7, y + s * 0.25);
    cairo_close_path(cr);
    fillOutlined(cr, colour, ow);
    circle(cr, x + s * 0.22, y - s * 0.06, s * 0.06);
    fillFlat(cr, palette::outline);
}

void cup(cairo_t* cr, double x, double y, double s, Rgb colour, double ow) {
    // The cup stands upside down, with the narrow end on top. The band's half width of 0.42 s
    // stays just inside the slanted side, which is 0.428 s from the centre at the band's upper
    // edge.
    cairo_move_to(cr, x - s * 0.32, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.32, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.5, y + s * 0.5);
    cairo_line_to(cr, x - s * 0.5, y + s * 0.5);
    cairo_close_path(cr);
    fillOutlined(cr, colour, ow);
    cairo_rectangle(cr, x - s * 0.42, y + s * 0.1, s * 0.84, s * 0.12);
    fillFlat(cr, palette::white, 0.6);
}

void pillow(cairo_t* cr, double x, double y, double w, double h, Rgb colour, double ow) {
    // Each side is a curve whose two control points coincide, pulled inwards so the corners stick
    // out. The middle of a side moves three quarters of the way to that point: a pillow 22 high
    // dips about 4.1 at top and bottom.
    cairo_move_to(cr, x - w / 2, y - h / 2);
    cairo_curve_to(cr, x, y - h / 2 + h * 0.25, x, y - h / 2 + h * 0.25, x + w / 2, y - h / 2);
    cairo_curve_to(cr, x + w / 2 - w * 0.08, y, x + w / 2 - w * 0.08, y, x + w / 2, y + h / 2);
    cairo_curve_to(cr, x, y + h / 2 - h * 0.25, x, y + h / 2 - h * 0.25, x - w / 2, y + h / 2);
    cairo_curve_to(cr, x - w / 2 + w * 0.08, y, x - w / 2 + w * 0.08, y, x - w / 2, y - h / 2);
    cairo_close_path(cr);
    fillOutlined(cr, colour, ow);
}

// Takes the games page number, not an achievement group number; Achievements.cpp translates groups
// before calling gameEmblem. It expects beginBox to have been called, and a number without a case
// draws nothing.
void gameArt(Box b, int game) {
    cairo_t* cr = b.cr;
    const double ow = b.ow;
    switch (game) {
    case 1:  // sliding number tiles that merge
        // Tiles 38 wide on centres at -21 and 21 leave a gap of 4 and span -40 to 40.
        numberTile(b, -21, -21, 38, rgb(238, 200, 120), "2");
        numberTile(b, 21, -21, 38, rgb(242, 160, 100), "4");
        numberTile(b, -21, 21, 38, rgb(240, 120, 90), "8");
        numberTile(b, 21, 21, 38, rgb(236, 90, 110), "16");
        break;
    case 2:  // memory cards with fish
        cairo_save(cr);
        // Both cards turn about the box's centre, at which their inner sides meet, so they fan
        // out. The restore between them keeps the second tilt from adding to the first.
        cairo_rotate(cr, -0.2);
        roundedRect(cr, -40, -32, 40, 58, 7);
        fillOutlined(cr, palette::blue, ow);
        label(cr, "?", -20, -3, 30, palette::white);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_rotate(cr, 0.18);
        roundedRect(cr, 0, -30, 40, 58, 7);
        fillOutlined(cr, palette::cream, ow);
        fish(cr, 22, -1, 30, palette::orange, ow * 0.8);
        cairo_restore(cr);
        break;
    case 3:  // falling sum bubbles
        circle(cr, -10, -10, 34);
        fillOutlined(cr, rgb(170, 220, 255), ow);
        label(cr, "2+3", -10, -10, 22, palette::blue);
        circle(cr, 26, 28, 18);
        fillOutlined(cr, rgb(255, 200, 220), ow);
        label(cr, "5", 26, 28, 20, palette::red);
        highlight(cr, -44, -44, 60, 60);
        break;
    case 4: {  // a picture in a 3 x 3 grid with one piece missing
        roundedRect(cr, -42, -42, 84, 84, 8);
        fillOutlined(cr, rgb(120, 90, 70), ow);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Columns are i and rows are j, so this leaves the lower right cell empty. The
                // pieces are 24 wide at a pitch of 26, filling -38 to 38 inside the frame.
                if (i == 2 && j == 2) continue;
                double x = -38 + i * 26, y = -38 + j * 26;
                roundedRect(cr, x, y, 24, 24, 4);
                fillFlat(cr, j == 2 ? palette::green : rgb(150, 210, 250));
            }
        // The sun lies across the gaps between four pieces, so they read as parts of one picture;
        // it must follow the loop to stay on top.
        circle(cr, -12, -14, 9);
        fillFlat(cr, palette::yellow);
        break;
    }
    case 5:  // numbered circles to tap from the biggest down
        // The circles shrink with their numbers, from radius 24 to 19 to 16.
        circle(cr, -18, -16, 24);
        fillOutlined(cr, palette::red, ow);
        label(cr, "3", -18, -16, 26, palette::white);
        circle(cr, 22, -6, 19);
        fillOutlined(cr, palette::green, ow);
        label(cr, "2", 22, -6, 22, palette::white);
        circle(cr, -2, 28, 16);
        fillOutlined(cr, palette::blue, ow);
        label(cr, "1", -2, 28, 18, palette::white);
        break;
    case 6:  // a car driving up a road
        cairo_rectangle(cr, -34, -48, 68, 96);
        fillFlat(cr, rgb(120, 120, 136));
        // Four dashes start at y -44, -20, 4 and 28. The car comes later and hides the middle two,
        // leaving one showing ahead of it and one behind.
        for (double y = -44; y < 48; y += 24) {
            cairo_rectangle(cr, -3, y, 6, 12);
            fillFlat(cr, palette::white);
        }
        roundedRect(cr, -16, -30, 32, 56, 10);
        fillOutlined(cr, palette::red, ow);
        roundedRect(cr, -11, -20, 22, 12, 4);
        fillFlat(cr, rgb(180, 230, 255));
        roundedRect(cr, -11, 8, 22, 8, 3);
        fillFlat(cr, rgb(180, 230, 255));
        break;
    case 7:  // cups with the pacifier
        cup(cr, -24, -6, 38, palette::purple, ow);
        cup(cr, 24, -6, 38, palette::purple, ow);
        ellipse(cr, 0, 30, 12, 9);
        fillOutlined(cr, palette::pink, ow);
        circle(cr, 0, 30, 4);
        fillFlat(cr, palette::white);
        // Half a circle, from right to left through the bottom, hangs the pacifier's ring below
        // its shield.
        cairo_arc(cr, 0, 40, 7, 0, M_PI);
        strokeOutline(cr, ow);
        break;
    case 8: {  // a tree trunk with coloured rocks to climb
        roundedRect(cr, -18, -48, 36, 96, 10);
        fillOutlined(cr, palette::brown, ow);
        const Rgb rocks[] = {palette::green, palette::blue, palette::yellow, palette::red};
        for (int i = 0; i < 4; ++i) {
            // Rocks climb from y 34 to -32 in steps of 22, left and right in turn, and stick out 3
            // units past the trunk's edges.
            ellipse(cr, i % 2 ? 8 : -8, 34 - i * 22, 13, 9);
            fillOutlined(cr, rocks[i], ow * 0.8);
        }
        break;
    }
    case 9:  // a pot bouncing off a spring
        cairo_move_to(cr, -26, -30);
        cairo_line_to(cr, 26, -30);
        cairo_line_to(cr, 18, 4);
        cairo_line_to(cr, -18, 4);
        cairo_close_path(cr);
        fillOutlined(cr, palette::orange, ow);
        // The coil zigzags between x -8 and 8 from just below the pot, whose base is at y 4, to y
        // 37, just above the green base at 38. Changing the number of turns means moving that base
        // too.
        cairo_move_to(cr, -8, 8);
        for (int i = 0; i < 4; ++i) {
            cairo_line_to(cr, 8, 13 + i * 7);
            cairo_line_to(cr, -8, 16 + i * 7);
        }
        strokeOutline(cr, ow * 1.3);
        roundedRect(cr, -30, 38, 60, 10, 5);
        fillOutlined(cr, palette::green, ow);
        break;
    case 10:  // a wagon running under a star
        star(cr, 16, -30, 16, 7, 5);
        fillOutlined(cr, palette::yellow, ow);
        roundedRect(cr, -40, -4, 74, 30, 6);
        fillOutlined(cr, palette::red, ow);
        // The wheels reach up to y 21 while the wagon's body ends at 26, so drawing them
        // afterwards puts them in front of it.
        for (double x : {-22.0, 18.0}) {
            circle(cr, x, 32, 11);
            fillOutlined(cr, rgb(90, 90, 100), ow);
            circle(cr, x, 32, 4);
            fillFlat(cr, palette::white);
        }
        break;
    case 11:  // a stack of pillows
        // The centres are 22 apart, equal to the pillows' height, so neighbouring corners meet
        // while the curved edges leave gaps between them. Widths shrink by 6 going up.
        pillow(cr, 0, 28, 78, 22, palette::sky, ow);
        pillow(cr, 0, 6, 72, 22, palette::pink, ow);
        pillow(cr, 0, -16, 66, 22, palette::yellow, ow);
        star(cr, 0, -38, 9, 4, 5);
        fillOutlined(cr, palette::white, ow * 0.7);
        break;
    case 12:  // the singing pig with music notes
        circle(cr, -6, 8, 32);
        fillOutlined(cr, rgb(255, 180, 196), ow);
        ellipse(cr, -6, 16, 13, 9);
        fillOutlined(cr, rgb(250, 140, 170), ow * 0.8);
        // Nostrils and eyes share the outline colour, so all four circles go into a single fill.
        circle(cr, -10, 16, 2.5);
        circle(cr, -2, 16, 2.5);
        circle(cr, -16, -2, 3.5);
        circle(cr, 4, -2, 3.5);
        fillFlat(cr, palette::outline);
        ellipse(cr, 34, -6, 7, 5.5);
        fillOutlined(cr, palette::blue, ow * 0.8);
        cairo_move_to(cr, 40, -8);
        cairo_line_to(cr, 40, -40);
        cairo_line_to(cr, 48, -34);
        strokeOutline(cr, ow);
        break;
    default: break;
    }
}

struct GameInfo {
    // Points at a string literal, so the pointer gameTitle hands out stays valid for the whole
    // run.
    const char* title;
    Rgb colour;
};

// One row per game, in the games page order.
const GameInfo kGames[kGameCount] = {
    {"Rodizu Zizavo", rgb(250, 190, 110)},   {"Vavadu Zedo", rgb(110, 200, 240)},
    {"Let's Count", rgb(150, 140, 240)},     {"Slide Puzzle", rgb(120, 210, 150)},
    {"Tap The Number", rgb(250, 140, 160)},  {"Great Race", rgb(240, 110, 100)},
    {"Voravi Vadoruzu", rgb(200, 150, 240)}, {"Ze Da Zudizad!!", rgb(150, 200, 90)},
    {"Vuviriv Orur", rgb(110, 180, 250)},    {"Zezu VAR", rgb(250, 200, 80)},
    {"Vovi Zaz Irodoz", rgb(240, 150, 210)}, {"Rizov Ezedo", rgb(100, 210, 200)},
};

}  // namespace

// Every case breaks to the single restore at the end, so the state opened by beginBox is closed
// whichever emblem is drawn. The switch has no default: a new CareEmblem value needs its own case,
// or its emblem stays blank.
void careEmblem(cairo_t* cr, CareEmblem kind, double cx, double cy, double size) {
    beginBox(cr, cx, cy, size);
    Box b{cr, outlineFor(size)};
    switch (kind) {
    case CareEmblem::Drink: bottleEmblem(b); break;
    case CareEmblem::Heal: healEmblem(b); break;
    case CareEmblem::Clean: cleanEmblem(b); break;
    case CareEmblem::Energy: energyEmblem(b); break;
    case CareEmblem::Outwear: shirtEmblem(b); break;
    case CareEmblem::Games: padEmblem(b); break;
    }
    cairo_restore(cr);
}

// An unknown game number leaves the picture untouched, and the restore still runs.
void gameEmblem(cairo_t* cr, int game, double cx, double cy, double size) {
    beginBox(cr, cx, cy, size);
    gameArt({cr, outlineFor(size)}, game);
    cairo_restore(cr);
}

// Game numbers start at 1 and rows at 0, so game 1 reads kGames[0]. The range check comes first,
// so numbers below 1 or above kGameCount get the fallback instead of reading outside the table.
const char* gameTitle(int game) { return game >= 1 && game <= kGameCount ? kGames[game - 1].title : ""; }

// Uses the same range check as gameTitle, with white as the colour for unknown games.
Rgb gameColour(int game) { return game >= 1 && game <= kGameCount ? kGames[game - 1].colour : palette::white; }

}  // namespace art::room
