// Item lookups: ids inside each table, at its edges and outside it.

#include "game/record/qwertyCatalog.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// An id with the number expected for it, used for both prices and lock levels.
struct IntCase {
    int id;
    int expected;
};

// 90 is the price of an id without a range of its own. Rows stand on both sides of a range's
// edges: 201 and 252 cost 90 while 202 and 251 cost 50, so that range is 202 to 251. Hair ids from
// 2090 to 4770 fall back to 90 too, although they are valid outfit ids. INT_MIN and INT_MAX make
// sure that extreme ids also reach the fallback.
TEST(CatalogPrice, EdgesOfEveryPriceRange) {
    const IntCase cases[] = {
        {102, 90},   {103, 3},     {104, 4},      {105, 6},      {106, 6},      {107, 8},     {108, 10},
        {109, 10},   {110, 20},    {111, 90},     {170, 90},     {171, 6},      {172, 10},    {173, 50},
        {174, 1000}, {175, 150},   {176, 90},     {201, 90},     {202, 50},     {251, 50},    {252, 90},
        {253, 200},  {302, 200},   {303, 100},    {353, 100},    {354, 300},    {454, 300},   {455, 100},
        {505, 100},  {506, 300},   {606, 300},    {607, 90},     {608, 200},    {647, 200},   {648, 50},
        {688, 50},   {689, 40},    {728, 40},     {729, 70},     {769, 70},     {770, 200},   {1049, 200},
        {1050, 250}, {2089, 250},  {2090, 90},    {4770, 90},    {4771, 90},    {4772, 50},   {4811, 50},
        {4812, 150}, {4851, 150},  {4852, 200},   {4891, 200},   {4892, 90},    {5571, 90},   {5572, 90},
        {5573, 300}, {5692, 300},  {5693, 350},   {6412, 350},   {6413, 90},    {7972, 90},   {7973, 90},
        {7974, 150}, {8253, 150},  {8254, 200},   {9973, 200},   {9974, 90},    {9975, 500},  {13974, 500},
        {13975, 90}, {13976, 200}, {16375, 200},  {16376, 90},   {16559, 90},   {16560, 200}, {16609, 200},
        {16610, 90}, {17017, 90},  {17020, 90},   {17023, 90},   {17024, 2000}, {17025, 90},  {0, 90},
        {-1, 90},    {20000, 90},  {INT_MIN, 90}, {INT_MAX, 90},
    };
    for (const IntCase& c : cases) EXPECT_EQ(qwertyCatalog::getPrice(c.id), c.expected) << "id " << c.id;
}

// 0 means that no level is needed, and it is also the answer for ids outside the ranges. Between
// 1050 and 1209 the first colour of a hair style asks for level 1 and the others for level 3: 1090
// - 770 = 320 = 8 * 40 is a first colour, 1091 is not. From 1210 the level depends on the range
// alone, in steps of 200 ids up to 2009.
TEST(CatalogLock, EdgesOfEveryLevelRange) {
    const IntCase cases[] = {
        {1049, 0},   {1050, 1},   {1051, 3},   {1089, 3},   {1090, 1},    {1091, 3},   {1129, 3},   {1130, 1},
        {1131, 3},   {1170, 1},   {1171, 3},   {1209, 3},   {1210, 10},   {1409, 10},  {1410, 15},  {1609, 15},
        {1610, 20},  {1809, 20},  {1810, 25},  {2009, 25},  {2010, 30},   {2089, 30},  {2090, 0},   {7972, 0},
        {7973, 1},   {8093, 1},   {8094, 5},   {8253, 5},   {8254, 10},   {8293, 10},  {8294, 11},  {8333, 11},
        {8334, 12},  {8373, 12},  {8374, 13},  {8413, 13},  {8414, 0},    {9974, 0},   {9975, 1},   {10174, 1},
        {10175, 3},  {10414, 3},  {10415, 5},  {10614, 5},  {10615, 10},  {10814, 10}, {10815, 15}, {11014, 15},
        {11015, 20}, {11214, 20}, {11215, 25}, {11414, 25}, {11415, 0},   {13974, 0},  {13975, 1},  {14055, 1},
        {14056, 5},  {14175, 5},  {14176, 10}, {14295, 10}, {14296, 15},  {14375, 15}, {14376, 0},  {103, 0},
        {805, 0},    {5573, 0},   {0, 0},      {-1, 0},     {INT_MAX, 0},
    };
    for (const IntCase& c : cases) EXPECT_EQ(qwertyCatalog::getLock(c.id), c.expected) << "id " << c.id;
}

// Shared by the name, description and game title tests below.
struct TextCase {
    int id;
    const char* expected;
};

// The fallback is a text that spells the method's name, not an empty string. Ids 102, 111, 176 and
// 202 stand right beside named items, so a range one id too wide would fail.
TEST(CatalogItemName, NamedItemsAndFallback) {
    const TextCase cases[] = {
        {103, "Cream Milk"},
        {106, "Strawberry Milk"},
        {110, "Deluxe Milk"},
        {171, "Small Health"},
        {174, "Hungry Potion"},
        {175, "Elixir"},
        {201, "Soap"},
        {17017, "2,000 Coins"},
        {17020, "50,000 Coins"},
        {102, "qwerty::getItemName()"},
        {111, "qwerty::getItemName()"},
        {176, "qwerty::getItemName()"},
        {202, "qwerty::getItemName()"},
        {17021, "qwerty::getItemName()"},
        {-1, "qwerty::getItemName()"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(qwertyCatalog::getItemName(c.id), c.expected) << "id " << c.id;
}

// Names and descriptions don't cover the same ids: 103, 175 and 201 have a name but get the
// fallback here. Id 17017 has an empty description of its own, which must not be mixed up with the
// fallback.
TEST(CatalogItemInfo, DescribedItemsAndFallback) {
    const TextCase cases[] = {
        {104, "Vanilla flavored milk, \nsome Pomelin loves it."},
        {109, "Vegetable flavored milk, nobody \nlike it but it's very healthy."},
        {110, "Very delicious milk. Pomelin will get \nspoiled if you give it too often."},
        {171, "Recover 25% health"},
        {173, "Recover 100% energy"},
        {174, "Makes Pomelin hungry"},
        {17017, ""},
        {17018, "+16% Coins"},
        {17020, "+50% Coins"},
        {103, "qwerty::getItemInfo()"},
        {175, "qwerty::getItemInfo()"},
        {201, "qwerty::getItemInfo()"},
        {17016, "qwerty::getItemInfo()"},
        {17021, "qwerty::getItemInfo()"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(qwertyCatalog::getItemInfo(c.id), c.expected) << "id " << c.id;
}

// The point carries food in its first coordinate and fun in its second, so milk 105 gives (15,
// 30). 99 in both marks an id that is no milk. The values are whole numbers, which float holds
// exactly, so no tolerance is needed.
TEST(CatalogFoodStatus, EveryMilkAndFallback) {
    struct Case {
        int id;
        float food, fun;
    };
    const Case cases[] = {
        {103, 10, 0}, {104, 15, 0},  {105, 15, 30}, {106, 20, 10}, {107, 23, 23}, {108, 30, 10},
        {109, 17, 0}, {110, 50, 30}, {102, 99, 99}, {111, 99, 99}, {171, 99, 99}, {-1, 99, 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qwertyCatalog::getFoodStatus(c.id), engine::Point(c.food, c.fun)) << "id " << c.id;
    }
}

// The twelve titles belong to the ids 16965 to 16976. The ids on either side, 16964 and 16977,
// must already give the general title.
TEST(CatalogGamesName, EveryBestScoreIdAndFallback) {
    const TextCase cases[] = {
        {16965, "Rodizu Zizavo"},  {16966, "Vavadu Zedo"}, {16967, "Let's Count"},     {16968, "Slide Puzzle"},
        {16969, "Tap The Number"}, {16970, "Great Race"},  {16971, "Voravi Vadoruzu"}, {16972, "Ze Da Zudizad!!"},
        {16973, "Vuviriv Orur"},   {16974, "Zezu VAR"},    {16975, "Vovi Zaz Irodoz"}, {16976, "Doziz Ezevo"},
        {16964, "Kavro games"},    {16977, "Kavro games"}, {0, "Kavro games"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(qwertyCatalog::getGamesName(c.id), c.expected) << "id " << c.id;
}

}  // namespace
