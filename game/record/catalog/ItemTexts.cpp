// Names and short descriptions of the counted items, the soap and the coin packs.

#include "game/record/qwertyCatalog.h"

// The tables keep the layout of the rows they hold.
// clang-format off

std::string qwertyCatalog::getItemName(int id) {
    // Unlisted ids get a visible marker text rather than an empty string, so a caller cannot
    // detect them by testing for emptiness.
    switch (id) {
        case 103:   return "Cream Milk";
        case 104:   return "Vanilla Milk";
        case 105:   return "Chocolate Milk";
        case 106:   return "Strawberry Milk";
        case 107:   return "Melon Milk";
        case 108:   return "Orange Milk";
        case 109:   return "Vegetable Milk";
        case 110:   return "Deluxe Milk";
        case 171:   return "Small Health";
        case 172:   return "Large Health";
        case 173:   return "Energizer";
        case 174:   return "Hungry Potion";
        case 175:   return "Elixir";
        // The soap has a name but no case in getItemInfo, as do ids 103 and 175; all three get the
        // default description there.
        case 201:   return "Soap";
        // The amounts are display text only; changing one here does not change how many coins are
        // credited.
        case 17017: return "2,000 Coins";
        case 17018: return "6,000 Coins";
        case 17019: return "15,000 Coins";
        case 17020: return "50,000 Coins";
        default:    return "qwerty::getItemName()";
    }
}

std::string qwertyCatalog::getItemInfo(int id) {
    // The line breaks are written into the texts by hand, and nothing here wraps a longer
    // description.
    switch (id) {
        case 104:   return "Vanilla flavored milk, \nsome Pomelin loves it.";
        case 105:   return "Chocolate flavored milk, \nsome Pomelin loves it.";
        case 106:   return "Strawberry flavored milk, \nsome Pomelin loves it.";
        case 107:   return "Melon flavored milk, \nsome Pomelin loves it.";
        case 108:   return "Orange flavored milk, \nsome Pomelin loves it.";
        case 109:   return "Vegetable flavored milk, nobody \nlike it but it's very healthy.";
        case 110:   return "Very delicious milk. Pomelin will get \nspoiled if you give it too often.";
        // The percentages below only describe the potions. They are not read as numbers here, so
        // they have to be kept in step with the effects by hand.
        case 171:   return "Recover 25% health";
        case 172:   return "Recover 50% health";
        case 173:   return "Recover 100% energy";
        case 174:   return "Makes Pomelin hungry";
        case 17017: return "";
        case 17018: return "+16% Coins";
        case 17019: return "+33% Coins";
        case 17020: return "+50% Coins";
        default:    return "qwerty::getItemInfo()";
    }
}
// clang-format on
