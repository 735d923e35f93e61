// The number-merging board: the big board under the 4 x 4 cells and the cell/tile box.
//   game_asset/1_tileBig.png  (tinted board)  game_asset/1_tileBox.png (tinted cell and tile)

#include "art/games/GameKit.h"

namespace {
using namespace art;
using namespace art::games;
}  // namespace

ASSETGEN_MODULE(game_asset_tiles) {
    // Cells sit 116 units apart from x 66 to 414 and y 154 to 502: the board spans them with a
    // 10-unit rim; a tile leaves a 10-unit gap to its neighbours.
    //   path              w    h
    add("1_tileBig.png", 464, 464, [](cairo_t* cr, int w, int h) {
        roundedRect(cr, 3, 3, w - 6, h - 6, 18);
        fillOutlined(cr, palette::white, 4);
        roundedRect(cr, 9, 9, w - 18, h - 18, 14);
        cairo_set_source_rgba(cr, palette::midGrey.r, palette::midGrey.g, palette::midGrey.b, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    add("1_tileBox.png", 106, 106, [](cairo_t* cr, int w, int h) {
        roundedRect(cr, 2, 4, w - 4, h - 6, 12);
        fillFlat(cr, palette::midGrey);
        roundedRect(cr, 2, 2, w - 4, h - 7, 12);
        fillOutlined(cr, palette::white, 2.5);
        roundedRect(cr, 9, 7, w - 18, 18, 9);
        fillFlat(cr, palette::white, 0.6);
    });
}
