// Minimum player levels: an item is offered locked while the player's level is below its entry.

#include "game/record/catalog/IdRangeTable.h"
#include "game/record/qwertyCatalog.h"

// The tables keep the layout of the rows they hold.
// clang-format off

namespace {

constexpr catalog::IdRange kLocks[] = {
    // hair
    {1050, 1050, 1}, {1090, 1090, 1}, {1130, 1130, 1}, {1170, 1170, 1},
    {1051, 1089, 3}, {1091, 1129, 3}, {1131, 1169, 3}, {1171, 1209, 3},
    {1210, 1409, 10}, {1410, 1609, 15}, {1610, 1809, 20}, {1810, 2009, 25}, {2010, 2089, 30},
    // glasses
    {7973, 8093, 1},
    {8094, 8253, 5},
    {8254, 8293, 10}, {8294, 8333, 11}, {8334, 8373, 12}, {8374, 8413, 13},
    // shirts
    {9975, 10174, 1}, {10175, 10414, 3}, {10415, 10614, 5},
    {10615, 10814, 10}, {10815, 11014, 15}, {11015, 11214, 20}, {11215, 11414, 25},
    // tops
    {13975, 14055, 1}, {14056, 14175, 5}, {14176, 14295, 10}, {14296, 14375, 15},
};

static_assert(catalog::rowsApart(kLocks), "every id has at most one row");

}  // namespace

int qwertyCatalog::getLock(int id) { return catalog::lookupRange(kLocks, id, 0); }
// clang-format on
