// Prices in coins of everything the shop sells.

#include "game/record/catalog/IdRangeTable.h"
#include "game/record/qwertyCatalog.h"

// The tables keep the layout of the rows they hold.
// clang-format off

namespace {

constexpr int kUnlistedPrice = 90;

constexpr catalog::IdRange kPrices[] = {
    // milk: Cream, Vanilla, Chocolate, Strawberry, Melon, Orange, Vegetable, Deluxe
    {103, 103, 3}, {104, 104, 4}, {105, 105, 6}, {106, 106, 6},
    {107, 107, 8}, {108, 108, 10}, {109, 109, 10}, {110, 110, 20},
    // potions: Small Health, Large Health, Energizer, Hungry Potion, Elixir
    {171, 171, 6}, {172, 172, 10}, {173, 173, 50}, {174, 174, 1000}, {175, 175, 150},
    {202, 251, 50},      // soap colours
    {253, 302, 200},     // shower colours
    {303, 353, 100},     // wall colours
    {354, 454, 300},     // wall patterns
    {455, 505, 100},     // floor colours
    {506, 606, 300},     // floor patterns
    {608, 647, 200},     // eyes (607, the first, is unlisted)
    {648, 688, 50},      // clothes
    {689, 728, 40},
    {729, 769, 70},      // pants
    {770, 1049, 200},    // hair
    {1050, 2089, 250},
    {4772, 4811, 50},    // shoes
    {4812, 4851, 150},
    {4852, 4891, 200},
    {5573, 5692, 300},   // hats
    {5693, 6412, 350},
    {7974, 8253, 150},   // glasses
    {8254, 9973, 200},
    {9975, 13974, 500},  // shirts
    {13976, 16375, 200}, // tops
    {16560, 16609, 200}, // lamp colours
    {17024, 17024, 2000},// a photo
};

static_assert(catalog::rowsApart(kPrices), "every id has at most one row");

}  // namespace

int qwertyCatalog::getPrice(int id) { return catalog::lookupRange(kPrices, id, kUnlistedPrice); }
// clang-format on
