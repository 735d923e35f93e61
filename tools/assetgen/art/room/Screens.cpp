// The mini-games' full-screen sheets and the popups, upright (480 x 800) and, for games played
// sideways, drawn for the turned screen (800 x 480; the game turns them a quarter). The game writes
// its texts and numbers on them in white: panels are coloured, with darker insets where text goes.
// Positions below are the game's label positions; "view" positions are on the turned screen.
//   bg/bgInstruction.png  bg/bgInstruction2.png  bg/bgEndgame.png  bg/bgEndgame2.png
//   bg/bgNotEnough.png  bg/bggame.png  bg/achieve_popup.png  bg/achieve_popup_landscape.png
//   bg/levelup_popup.png

#include "art/room/RoomKit.h"

#include <cmath>

namespace {
using namespace art;
using namespace art::room;

// Upright sheets: picture y of a design y.
constexpr double up(double designY) { return 800 - designY; }
// Turned sheets: picture y of a view y.
constexpr double turned(double viewY) { return 480 - viewY; }

void inset(cairo_t* cr, double x, double y, double w, double h, double radius = 16) {
    roundedRect(cr, x, y, w, h, radius);
    fillFlat(cr, palette::outline, 0.22);
}

void sunburst(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a, a + M_PI / 16);
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void cornerStars(cairo_t* cr, double x, double y) {
    star(cr, x, y, 14, 6, 5);
    fillOutlined(cr, palette::yellow, 2.5);
    star(cr, x + 26, y + 12, 9, 4, 5);
    fillOutlined(cr, palette::yellow, 2);
}

// --- instruction ---------------------------------------------------------------------------

void instruction(cairo_t* cr, int w, int h) {
    playfulBackdrop(cr, w, h, rgb(150, 210, 255), rgb(190, 240, 220), 17);
    panel(cr, 24, up(720), 432, 535, palette::blue);
    cornerStars(cr, 352, up(676));
    ribbon(cr, 240, up(575), 330, 62, palette::orange, "");  // the game's title goes on it
    inset(cr, 48, up(540), 384, 196);                        // the text from y 527 down
    text(cr, "BEST", 240, up(338), 15, palette::yellow);
    plate(cr, 240, up(307), 190, 44);  // the best score at y 307
}

void instructionTurned(cairo_t* cr, int w, int h) {
    playfulBackdrop(cr, w, h, rgb(150, 210, 255), rgb(190, 240, 220), 18);
    panel(cr, 40, turned(460), 720, 440, palette::blue);
    cornerStars(cr, 640, turned(420));
    ribbon(cr, 408, turned(355), 420, 60, palette::orange, "");  // title at view (408, 355)
    inset(cr, 190, turned(326), 436, 170);                       // text from view (416, 316) down
    rightText(cr, "BEST", 318, turned(129), 16, palette::yellow);
    plate(cr, 417, turned(129), 180, 40);  // best at view (417, 129)
}

// --- end of game ---------------------------------------------------------------------------

void endGame(cairo_t* cr, int w, int h) {
    playfulBackdrop(cr, w, h, rgb(255, 200, 170), rgb(255, 236, 180), 27);
    panel(cr, 24, up(715), 432, 530, palette::purple);
    ribbon(cr, 262, up(736), 190, 54, palette::pink, "GAME OVER");
    inset(cr, 48, up(640), 384, 100);  // the message from y 620 down
    inset(cr, 56, up(514), 368, 76);   // score (y 493) and best (y 460) at x 281
    rightText(cr, "SCORE", 268, up(493), 19, palette::white);
    rightText(cr, "BEST", 268, up(460), 19, palette::yellow);
    plate(cr, 262, up(374), 220, 50);  // "+coins" from x 234 at y 374
    coin(cr, 206, up(374), 18);
}

void endGameTurned(cairo_t* cr, int w, int h) {
    playfulBackdrop(cr, w, h, rgb(255, 200, 170), rgb(255, 236, 180), 28);
    panel(cr, 40, turned(448), 720, 428, palette::purple);
    ribbon(cr, 440, turned(452), 200, 52, palette::pink, "GAME OVER");
    inset(cr, 140, turned(404), 530, 96);  // the message from view (406, 385) down
    inset(cr, 250, turned(280), 380, 76);  // score (view y 258.5), best (224) at x 445
    rightText(cr, "SCORE", 432, turned(258.5), 19, palette::white);
    rightText(cr, "BEST", 432, turned(224), 19, palette::yellow);
    plate(cr, 428, turned(154), 200, 46);  // "+coins" from view x 398 at y 154
    coin(cr, 372, turned(154), 17);
}

// --- shop: not enough coins ------------------------------------------------------------------

void emptyPurse(cairo_t* cr, double cx, double cy) {
    cairo_move_to(cr, cx - 56, cy - 20);
    cairo_curve_to(cr, cx - 70, cy + 40, cx - 40, cy + 56, cx, cy + 56);
    cairo_curve_to(cr, cx + 40, cy + 56, cx + 70, cy + 40, cx + 56, cy - 20);
    cairo_close_path(cr);
    fillOutlined(cr, rgb(230, 160, 100), 4);
    roundedRect(cr, cx - 62, cy - 34, 124, 22, 11);
    fillOutlined(cr, rgb(200, 120, 70), 4);
    for (double x : {cx - 20, cx + 20}) {  // sad eyes with a tear
        cairo_arc(cr, x, cy + 14, 7, M_PI * 1.1, M_PI * 1.9);
        strokeOutline(cr, 4);
    }
    cairo_move_to(cr, cx + 24, cy + 24);
    cairo_curve_to(cr, cx + 30, cy + 34, cx + 18, cy + 34, cx + 24, cy + 24);
    fillOutlined(cr, palette::sky, 2);
    cairo_arc(cr, cx, cy + 42, 9, M_PI * 1.15, M_PI * 1.85);
    strokeOutline(cr, 3.5);
    coin(cr, cx + 86, cy + 40, 16);
    text(cr, "?", cx + 86, cy - 8, 34, palette::white);
}

void notEnough(cairo_t* cr, int w, int h) {
    playfulBackdrop(cr, w, h, rgb(255, 190, 200), rgb(255, 230, 190), 37);
    panel(cr, 20, up(628), 440, 470, rgb(236, 110, 120));
    ribbon(cr, 262, up(630), 270, 56, palette::orange, "NOT ENOUGH COINS");
    emptyPurse(cr, 240, up(520));
    inset(cr, 40, up(458), 400, 152);  // the message centred at y 383
}

// --- games page --------------------------------------------------------------------------------

void gamesPage(cairo_t* cr, int w, int h) {
    playfulBackdrop(cr, w, h, rgb(140, 120, 230), rgb(110, 190, 250), 47);
    ribbon(cr, 240, up(696), 220, 60, palette::orange, "");  // the page title goes on it
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            double x = 89.5 + col * 150.5, y = up(574 - row * 146.5);
            roundedRect(cr, x - 72, y - 70, 144, 140, 24);
            fillFlat(cr, palette::white, 0.22);
        }
}

// --- popups over the running scene ---------------------------------------------------------------

void popupBody(cairo_t* cr, double left, double top, double w, double h, Rgb colour, const char* title, double titleY) {
    panel(cr, left, top, w, h, colour);
    ribbon(cr, left + w / 2, titleY, std::fmin(w - 40, 320), 58, palette::orange, title);
}

void achievementPopup(cairo_t* cr, int w, int h) {
    dimBackdrop(cr, w, h, 0.5);
    popupBody(cr, 60, up(600), 360, 400, rgb(60, 176, 190), "ACHIEVEMENT", up(598));
    sunburst(cr, 240, up(469), 110, palette::yellow, 0.7);  // the badge at y 469
    inset(cr, 84, up(388), 312, 56);                        // its text at y 358.5
    plate(cr, 250, up(319.5), 130, 36);                     // coin at x 207, reward from x 227
}

void achievementPopupTurned(cairo_t* cr, int w, int h) {
    dimBackdrop(cr, w, h, 0.5);
    popupBody(cr, 170, turned(426), 460, 386, rgb(60, 176, 190), "ACHIEVEMENT", turned(424));
    sunburst(cr, 400, turned(309), 100, palette::yellow, 0.7);  // badge at view (400, 309)
    inset(cr, 194, turned(230), 412, 56);                       // text at view (400, 200)
    plate(cr, 400, turned(160), 130, 36);                       // coin (365, 162), reward (385, 159)
}

void levelUpPopup(cairo_t* cr, int w, int h) {
    dimBackdrop(cr, w, h, 0.5);
    popupBody(cr, 60, up(600), 360, 400, rgb(100, 150, 236), "LEVEL UP!", up(598));
    sunburst(cr, 240, up(468), 110, palette::yellow, 0.7);
    star(cr, 240, up(466), 58, 26, 5);
    fillOutlined(cr, palette::yellow, 5);
    highlight(cr, 190, up(520), 100, 100);
    twinkle(cr, 168, up(512), 12, palette::white);
    twinkle(cr, 318, up(430), 10, palette::white);
    inset(cr, 110, up(390), 260, 54);    // "Level n" at y 363
    plate(cr, 250, up(319.5), 130, 36);  // coin at x 207, reward from x 230
}

}  // namespace

ASSETGEN_MODULE(room_screens) {
    //  path                                width  height  drawing
    add("bg/bgInstruction.png", 480, 800, instruction);
    add("bg/bgInstruction2.png", 800, 480, instructionTurned);
    add("bg/bgEndgame.png", 480, 800, endGame);
    add("bg/bgEndgame2.png", 800, 480, endGameTurned);
    add("bg/bgNotEnough.png", 480, 800, notEnough);
    add("bg/bggame.png", 480, 800, gamesPage);
    add("bg/achieve_popup.png", 480, 800, achievementPopup);
    add("bg/achieve_popup_landscape.png", 800, 480, achievementPopupTurned);
    add("bg/levelup_popup.png", 480, 800, levelUpPopup);
}
