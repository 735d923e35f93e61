// Pictures every mini-game shares: the start, again, resume, restart and quit buttons of the
// instruction, pause and end screens, the portrait pause button and the score-panel box.
//   game_asset/0_buttStart.png  0_buttAgain.png  0_buttResume.png  0_buttRestart.png
//   game_asset/0_buttQuit.png   0_buttPause.png  _boxGame.png (tinted: white and greys)

#include "art/games/GameKit.h"

namespace {
using namespace art;
using namespace art::games;

// The pause screen stacks its three buttons 78 units apart; the end and instruction screens show
// one button each around y 245 below their texts.
void stageButton(const char* name, int w, int h, Rgb colour, const char* word) {
    add(name, w, h,
        [colour, word](cairo_t* cr, int width, int height) { wordButton(cr, width, height, colour, word); });
}
}  // namespace

ASSETGEN_MODULE(game_asset_stage) {
    //          path                  w    h    look
    stageButton("0_buttStart.png", 220, 76, palette::green, "START");
    stageButton("0_buttAgain.png", 220, 76, palette::orange, "AGAIN");
    stageButton("0_buttResume.png", 220, 68, palette::green, "RESUME");
    stageButton("0_buttRestart.png", 220, 68, palette::sky, "RESTART");
    stageButton("0_buttQuit.png", 220, 68, palette::red, "QUIT");
    add("0_buttPause.png", 64, 64, [](cairo_t* cr, int w, int h) { pauseButton(cr, w, h, rgb(246, 150, 100)); });
    // Two of these sit side by side at x 300 and 412 (112 apart) under the top edge, each holding
    // a small title and the number below it. The game tints it.
    add("_boxGame.png", 104, 60, [](cairo_t* cr, int w, int h) {
        roundedRect(cr, 2, 2, w - 4, h - 4, 12);
        fillOutlined(cr, palette::white, 3);
        roundedRect(cr, 8, 24, w - 16, h - 31, 8);
        fillFlat(cr, palette::midGrey, 0.75);
    });
}
