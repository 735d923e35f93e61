#pragma once
// The catalog: every fixed answer about an item id or an achievement id. Ids are record indices.
// Every lookup is a table over ids with a fixed fallback for an id outside it, never an error.
// The record class qwerty derives from this one, so callers write qwerty::getPrice(id).

#include "engine/base/Geometry.h"

#include <string>

class qwertyCatalog {
public:
    /// Milk, potion, soap and coin-pack names; "qwerty::getItemName()" for any other id.
    static std::string getItemName(int id);
    /// Short descriptions of milks, potions and coin packs; "qwerty::getItemInfo()" otherwise.
    static std::string getItemInfo(int id);
    /// Price in coins; 90 for an id without a price.
    static int getPrice(int id);
    /// Minimum player level at which the item is offered unlocked; 0 for most ids.
    static int getLock(int id);
    /// A milk's gains: x = food, y = fun; (99, 99) for anything that is not a milk.
    static engine::Point getFoodStatus(int id);
    /// The 40-colour tint palette; white for index 2 and any index outside 0..39.
    static engine::Color3B getColorOmi(int index);
    /// The second palette: pack 1, types 0..8; white otherwise.
    static engine::Color3B getColorPack(int pack, int type);
    /// The mini-game's name by its best-score id 16965..16976; "Kavro games" otherwise.
    static std::string getGamesName(int id);

    /// Achievement ids 16629..16735: text, coin reward, requirement and badge picture.
    static std::string getAchieveInfo(int id);
    static int getAchieveReward(int id);
    /// Known for the care ladders 16629..16663 only; 9999 for every other id.
    static int getAchieveReq(int id);
    /// The earned badge once the achievement was announced (flag 2), else the locked one.
    /// Reads the achievement's flag from the record.
    static std::string getAchieveImage(int id);
};
