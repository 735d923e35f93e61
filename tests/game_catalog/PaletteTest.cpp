// The tint palettes, and the colour that items tint with by their place in a block of 40.

#include "game/record/qwertyCatalog.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <tuple>

namespace {

using engine::Color3B;

// index is passed to getColorOmi as it stands, so a case can hold values outside 0 to 39.
struct ColorCase {
    int index;
    Color3B expected;
};

::testing::AssertionResult sameColour(Color3B got, Color3B want) {
    // The match relies on Color3B's own equality. On failure the channels are cast to int so that
    // they print as numbers.
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << ") instead of (" << int(want.r) << ", " << int(want.g) << ", "
                                         << int(want.b) << ")";
}

TEST(CatalogColorOmi, CornersOfEachColumnAndFallbacks) {
    // White appears here in two roles: it is the real tint at index 2, and it is the answer for an
    // index outside 0 to 39. The int limits and -39 check that a negative or huge index is turned
    // away before it can reach a table.
    const ColorCase cases[] = {
        {0, {51, 51, 51}},     {1, {217, 222, 224}},   {3, {255, 248, 186}},       {9, {180, 189, 25}},
        {10, {124, 208, 0}},   {12, {0, 78, 50}},      {19, {36, 178, 255}},       {20, {94, 8, 153}},
        {23, {255, 12, 247}},  {29, {199, 21, 19}},    {30, {164, 13, 25}},        {35, {159, 67, 8}},
        {38, {122, 99, 78}},   {39, {81, 42, 2}},      {2, {255, 255, 255}},       {40, {255, 255, 255}},
        {-1, {255, 255, 255}}, {-39, {255, 255, 255}}, {INT_MIN, {255, 255, 255}}, {INT_MAX, {255, 255, 255}},
    };
    for (const ColorCase& c : cases)
        EXPECT_TRUE(sameColour(qwertyCatalog::getColorOmi(c.index), c.expected)) << "index " << c.index;
}

TEST(CatalogColorOmi, FortyDistinctTintsOnlyIndexTwoWhite) {
    // Tuples give the set an ordering without asking Color3B for one. Two equal tints would
    // collapse into one entry and leave the size below 40.
    std::set<std::tuple<int, int, int>> seen;
    for (int i = 0; i < 40; ++i) {
        const Color3B c = qwertyCatalog::getColorOmi(i);
        seen.insert({c.r, c.g, c.b});
        if (i != 2) {
            EXPECT_FALSE(c == engine::colors::white) << "index " << i;
        }
    }
    EXPECT_EQ(seen.size(), 40u);
}

TEST(CatalogColorOmi, ItemTintsByPlaceInItsBlock) {
    // hair 805 is style 0 colour 35; soap 204 colour 2; lamp 16567 colour 7; eyes 647 repeats 607.
    EXPECT_TRUE(sameColour(qwertyCatalog::getColorOmi((805 - 770) % 40), {159, 67, 8}));
    // 204 - 202 is 2, the one place in the block whose tint is itself white, so this result is not
    // the fallback.
    EXPECT_TRUE(sameColour(qwertyCatalog::getColorOmi((204 - 202) % 40), {255, 255, 255}));
    EXPECT_TRUE(sameColour(qwertyCatalog::getColorOmi((16567 - 16560) % 40), {227, 200, 154}));
    // 647 - 607 is 40, which the remainder brings back to 0. Passed on without the remainder, 40
    // would give white instead of the first tint.
    EXPECT_TRUE(sameColour(qwertyCatalog::getColorOmi((647 - 607) % 40), qwertyCatalog::getColorOmi(0)));
}

TEST(CatalogColorPack, PackOneTypesAndFallbacks) {
    struct Case {
        int pack, type;
        Color3B expected;
    };
    // Pack 1 has tints for types 0 to 8. The rows for packs 0, 2 and -1 use types that do have a
    // tint in pack 1, so their white comes from the pack alone.
    const Case cases[] = {
        {1, 0, {95, 194, 255}},  {1, 1, {255, 0, 0}},      {1, 4, {255, 153, 0}},    {1, 7, {204, 0, 255}},
        {1, 8, {51, 51, 51}},    {1, 9, {255, 255, 255}},  {1, -1, {255, 255, 255}}, {0, 0, {255, 255, 255}},
        {2, 1, {255, 255, 255}}, {-1, 8, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sameColour(qwertyCatalog::getColorPack(c.pack, c.type), c.expected))
            << "pack " << c.pack << " type " << c.type;
    }
}

}  // namespace
