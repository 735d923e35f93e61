#pragma once
// Small pictures that stand for a care ladder or a mini-game, shared by the achievement badges, the
// achievement tiles and the games page icons. Each is drawn into a square box centred on (cx, cy).

#include "art/kit/Paint.h"

namespace art::room {

enum class CareEmblem { Drink, Heal, Clean, Energy, Outwear, Games };

void careEmblem(cairo_t* cr, CareEmblem kind, double cx, double cy, double size);

/// Mini-games are numbered as on the games page, 1..12.
inline constexpr int kGameCount = 12;
void gameEmblem(cairo_t* cr, int game, double cx, double cy, double size);
/// The title each game shows on its own screens.
const char* gameTitle(int game);
/// The ground colour of the game's icon.
Rgb gameColour(int game);

}  // namespace art::room
