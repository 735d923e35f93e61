// The games page: twelve icons on a 150.5 x 146.5 grid (3 columns, 4 rows from (89.5, 574)),
// each the game's picture over its title.
//   game_icon/game_1.png .. game_icon/game_12.png

#include "art/room/Emblems.h"
#include "art/room/RoomKit.h"

#include <string>

namespace {
using namespace art;
using namespace art::room;

void icon(cairo_t* cr, int w, int h, int game) {
    const Rgb colour = gameColour(game);
    roundedRect(cr, 6, 8, w - 9, h - 10, 22);
    fillFlat(cr, palette::outline, 0.25);
    roundedRect(cr, 3, 3, w - 9, h - 10, 22);
    fillOutlined(cr, colour, 4);
    roundedRect(cr, 12, 11, w - 27, h - 50, 16);
    fillOutlined(cr, shade(colour, 0.65), 2.5);
    highlight(cr, 12, 11, w - 27, h - 50);
    gameEmblem(cr, game, w / 2.0 - 1.5, 11 + (h - 50) / 2.0, h - 56);
    outlinedText(cr, gameTitle(game), w / 2.0 - 1.5, h - 22, 15, w - 24, palette::white, 4);
}

}  // namespace

ASSETGEN_MODULE(room_game_icons) {
    //  path                                       width  height  drawing
    for (int game = 1; game <= kGameCount; ++game)
        add("game_icon/game_" + std::to_string(game) + ".png", 140, 138,
            [game](cairo_t* cr, int w, int h) { icon(cr, w, h, game); });
}
