// Achievement badges and the tiles of the achievement pages. A badge is a rosette in its tier's
// colour around the ladder's or the game's emblem, with one star per tier; tier 8 is the locked
// badge. The badge shows in a 118-unit row next to its text at (86, 54.5) and in the popup at
// (240, 469). Category tiles sit in a 145 x 162 grid, the games' tiles in a 145 x 147 grid.
// The game groups number the mini-games in achievement order (game2 is the singing game).
//   achievement/achieve_<group>_<tier>.png  groups drink heal clean energy outwear (tiers 1..8)
//                                           and game1 .. game12 (tiers 1..8; 7 is never earned)
//   achievement/category_achieve_{drink,clean,heal,energy,outwear,game}.png
//   achievement/category_achieve_game_1.png .. category_achieve_game_12.png

#include "art/room/Emblems.h"
#include "art/room/RoomKit.h"

#include <cmath>
#include <functional>
#include <string>

namespace {
using namespace art;
using namespace art::room;

using Emblem = std::function<void(cairo_t* cr, double cx, double cy, double size)>;

struct CareGroup {
    const char* group;
    const char* word;
    CareEmblem emblem;
    Rgb tile;
};

// One row per care ladder: badge group, word on its tile, emblem, tile colour.
const CareGroup kCareGroups[] = {
    {"drink", "DRINK", CareEmblem::Drink, rgb(120, 190, 250)},
    {"heal", "RECOVER", CareEmblem::Heal, rgb(250, 130, 150)},
    {"clean", "CLEAN", CareEmblem::Clean, rgb(110, 210, 200)},
    {"energy", "ENERGIZED", CareEmblem::Energy, rgb(250, 180, 80)},
    {"outwear", "OUTWEAR", CareEmblem::Outwear, rgb(180, 140, 240)},
};

// The mini-game of each achievement group game1 .. game12 (games page numbers).
constexpr int kGameOfGroup[kGameCount] = {1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Rosette colours of tiers 1..7: bronze, silver, gold, emerald, sapphire, amethyst, rose.
constexpr Rgb kTierColours[] = {rgb(214, 140, 80), rgb(200, 208, 220), rgb(255, 204, 60), rgb(100, 204, 120),
                                rgb(90, 160, 240), rgb(176, 120, 232), rgb(255, 120, 170)};

void padlock(cairo_t* cr, double cx, double cy, double s) {
    cairo_arc(cr, cx, cy - s * 0.1, s * 0.28, M_PI, 2 * M_PI);
    strokeColour(cr, palette::outline, s * 0.22);
    cairo_arc(cr, cx, cy - s * 0.1, s * 0.28, M_PI, 2 * M_PI);
    strokeColour(cr, rgb(200, 200, 206), s * 0.1);
    roundedRect(cr, cx - s * 0.42, cy - s * 0.1, s * 0.84, s * 0.62, s * 0.12);
    fillOutlined(cr, rgb(255, 200, 70), 2.5);
    circle(cr, cx, cy + s * 0.15, s * 0.08);
    fillFlat(cr, palette::outline);
}

void badge(cairo_t* cr, int w, int h, const Emblem& emblem, int tier) {
    const double cx = w / 2.0, cy = h / 2.0;
    const bool locked = tier >= 8;
    const Rgb colour = locked ? rgb(176, 176, 184) : kTierColours[tier - 1];
    star(cr, cx + 1.5, cy + 2.5, w * 0.48, w * 0.42, 16);
    fillFlat(cr, palette::outline, 0.22);
    star(cr, cx, cy, w * 0.48, w * 0.42, 16);
    fillOutlined(cr, shade(colour, -0.15), 2.5);
    circle(cr, cx, cy, w * 0.39);
    fillOutlined(cr, colour, 2.5);
    circle(cr, cx, cy, w * 0.29);
    fillOutlined(cr, locked ? rgb(222, 222, 228) : palette::cream, 2);
    if (locked) {
        cairo_push_group(cr);
        emblem(cr, cx, cy - 2, w * 0.42);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.25);
        padlock(cr, cx, cy + 2, w * 0.34);
    } else {
        emblem(cr, cx, cy - 3, w * 0.44);
        for (int i = 0; i < tier; ++i) {
            double a = M_PI / 2 + (i - (tier - 1) / 2.0) * 0.36;
            star(cr, cx + std::cos(a) * w * 0.34, cy + std::sin(a) * w * 0.34, w * 0.055, w * 0.025, 5);
            fillOutlined(cr, palette::yellow, 1);
        }
    }
    ellipse(cr, cx - w * 0.16, cy - w * 0.24, w * 0.12, w * 0.06);
    fillFlat(cr, palette::white, 0.55);
    (void)h;
}

// A tile of an achievement page: a card in its colour, the emblem on a white disc, its words below.
void tile(cairo_t* cr, int w, int h, Rgb colour, const Emblem& emblem, const std::string& words) {
    roundedRect(cr, 5, 7, w - 8, h - 9, 18);
    fillFlat(cr, palette::outline, 0.22);
    roundedRect(cr, 3, 3, w - 8, h - 9, 18);
    fillOutlined(cr, colour, 3.5);
    const double discY = (h - 36) / 2.0 + 2;
    circle(cr, w / 2.0 - 1, discY, (h - 36) * 0.42);
    fillOutlined(cr, palette::white, 2.5);
    emblem(cr, w / 2.0 - 1, discY, (h - 36) * 0.62);
    outlinedText(cr, words, w / 2.0 - 1, h - 24, 17, w - 22, palette::white, 4);
}

Emblem careOf(CareEmblem kind) {
    return [kind](cairo_t* cr, double cx, double cy, double size) { careEmblem(cr, kind, cx, cy, size); };
}

Emblem gameOf(int game) {
    return [game](cairo_t* cr, double cx, double cy, double size) { gameEmblem(cr, game, cx, cy, size); };
}

}  // namespace

ASSETGEN_MODULE(room_achievements) {
    const std::string dir = "achievement/";
    //  path                                              width  height  drawing
    for (const CareGroup& group : kCareGroups)
        for (int tier = 1; tier <= 8; ++tier)
            add(dir + "achieve_" + group.group + "_" + std::to_string(tier) + ".png", 96, 96,
                [&group, tier](cairo_t* cr, int w, int h) { badge(cr, w, h, careOf(group.emblem), tier); });
    for (int g = 1; g <= kGameCount; ++g)
        for (int tier = 1; tier <= 8; ++tier)
            add(dir + "achieve_game" + std::to_string(g) + "_" + std::to_string(tier) + ".png", 96, 96,
                [g, tier](cairo_t* cr, int w, int h) { badge(cr, w, h, gameOf(kGameOfGroup[g - 1]), tier); });

    for (const CareGroup& group : kCareGroups)
        add(dir + "category_achieve_" + group.group + ".png", 136, 150,
            [&group](cairo_t* cr, int w, int h) { tile(cr, w, h, group.tile, careOf(group.emblem), group.word); });
    add(dir + "category_achieve_game.png", 136, 150,
        [](cairo_t* cr, int w, int h) { tile(cr, w, h, rgb(150, 200, 110), careOf(CareEmblem::Games), "GAMES"); });
    for (int g = 1; g <= kGameCount; ++g)
        add(dir + "category_achieve_game_" + std::to_string(g) + ".png", 136, 140, [g](cairo_t* cr, int w, int h) {
            int game = kGameOfGroup[g - 1];
            tile(cr, w, h, gameColour(game), gameOf(game), gameTitle(game));
        });
}
