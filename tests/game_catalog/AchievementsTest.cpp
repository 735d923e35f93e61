// Achievement texts, rewards, requirements and badge pictures over the care and mini-game blocks.

#include "game/record/catalog/AchievementTable.h"
#include "game/record/qwertyCatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The ids form five care blocks of seven tiers, 16629 to 16663, followed by twelve game blocks of
// six, 16664 to 16735. The rows take block edges and some tiers between. An id outside gets the
// method's own name as its text.
TEST(CatalogAchieveInfo, FirstAndLastTierOfBlocksAndFallback) {
    struct Case {
        int id;
        const char* expected;
    };
    const Case cases[] = {
        {16629, "Drink any milk 2 time"},
        {16630, "Drink any milk 10 times"},
        {16635, "Drink any milk 5000 times"},
        {16636, "Fully recovered 2 time"},
        {16642, "Fully recovered 5000 times"},
        {16643, "Clean up 2 time"},
        {16650, "Fully energized 2 time"},
        {16651, "Fully energized 10 time"},
        {16656, "Fully energized 5000 time"},
        {16657, "Have 2 of any outwear"},
        {16663, "Have 5000 of any outwear"},
        {16664, "Score 1024 in Rodizu Zizavo"},
        {16669, "Score 24576 in Rodizu Zizavo"},
        {16670, "Score 7 in Rizov Ezedo"},
        {16676, "Score 200 in Vavadu Zedo"},
        {16687, "Score 10000 in Let's Count"},
        {16688, "Finish Slide Puzzle <100 Moves"},
        {16699, "Score 3000 in Circle Game"},
        {16704, "Reach 35000 Km in Great Race"},
        {16706, "Score 15 round in Voravi Vadoruzu"},
        {16717, "Score 115 in Ze Da Zudizad!!"},
        {16718, "Reach 1200 m in Vuviriv Orur"},
        {16729, "Score 150 in Zezu VAR"},
        {16732, "Score 2800 in Vovi Zaz Irodoz"},
        {16735, "Score 5000 in Vovi Zaz Irodoz"},
        {16628, "getAchieveInfo"},
        {16736, "getAchieveInfo"},
        {16963, "getAchieveInfo"},
        {-1, "getAchieveInfo"},
    };
    for (const Case& c : cases) EXPECT_EQ(qwertyCatalog::getAchieveInfo(c.id), c.expected) << "id " << c.id;
}

struct IntCase {
    int id;
    int expected;
};

// The fifth tier pays 250 in a care block (16633) and 300 in a game block (16668). 55 is paid by
// no tier, so it marks an id outside the blocks.
TEST(CatalogAchieveReward, CareAndGameTiersDifferFromTierFive) {
    const IntCase cases[] = {
        {16629, 50},  {16630, 100}, {16633, 250}, {16635, 350}, {16636, 50}, {16663, 350}, {16664, 50}, {16667, 200},
        {16668, 300}, {16669, 400}, {16670, 50},  {16735, 400}, {16628, 55}, {16736, 55},  {0, 55},
    };
    for (const IntCase& c : cases) EXPECT_EQ(qwertyCatalog::getAchieveReward(c.id), c.expected) << "id " << c.id;
}

// 9999 is the answer for game ids and for ids outside the blocks alike, so it can't tell the two
// apart.
TEST(CatalogAchieveReq, OnlyTheCareLaddersKnowTheirThresholds) {
    const IntCase cases[] = {
        {16629, 2},    {16630, 10},   {16631, 50},   {16632, 100},  {16633, 500},
        {16634, 1000}, {16635, 5000}, {16636, 2},    {16657, 2},    {16663, 5000},
        {16664, 9999}, {16669, 9999}, {16735, 9999}, {16628, 9999}, {16736, 9999},
    };
    for (const IntCase& c : cases) EXPECT_EQ(qwertyCatalog::getAchieveReq(c.id), c.expected) << "id " << c.id;
}

// Walks the whole range and looks for the two fallback values, so a gap between blocks would show
// up here.
TEST(CatalogAchieveTable, EveryIdHasATextAndAReward) {
    int count = 0;
    for (int id = 16629; id <= 16735; ++id, ++count) {
        EXPECT_NE(qwertyCatalog::getAchieveInfo(id), "getAchieveInfo") << "id " << id;
        EXPECT_NE(qwertyCatalog::getAchieveReward(id), 55) << "id " << id;
    }
    // Ties the loop's bounds to the block sizes: 5 * 7 + 12 * 6 = 107.
    EXPECT_EQ(count, 107);
}

// The number in the file name is the tier, id minus the block's first id plus 1: 16635 - 16629 + 1
// = 7. That holds from flag 2 on, and flags 0 and 1 give picture 8 in care and game blocks alike.
// Since game blocks have six tiers, their numbering jumps from 6 to 8. An id outside the blocks
// gets the first drink badge, whatever its flag.
TEST(CatalogAchieveBadge, TierOnceAnnouncedLockedOtherwise) {
    struct Case {
        int id, flag;
        const char* expected;
    };
    const Case cases[] = {
        {16630, 0, "achievement/achieve_drink_8.png"},  {16630, 1, "achievement/achieve_drink_8.png"},
        {16630, 2, "achievement/achieve_drink_2.png"},  {16629, 2, "achievement/achieve_drink_1.png"},
        {16635, 2, "achievement/achieve_drink_7.png"},  {16636, 2, "achievement/achieve_heal_1.png"},
        {16642, 1, "achievement/achieve_heal_8.png"},   {16649, 2, "achievement/achieve_clean_7.png"},
        {16650, 3, "achievement/achieve_energy_1.png"}, {16663, 2, "achievement/achieve_outwear_7.png"},
        {16669, 2, "achievement/achieve_game1_6.png"},  {16670, 2, "achievement/achieve_game2_1.png"},
        {16724, 2, "achievement/achieve_game11_1.png"}, {16735, 2, "achievement/achieve_game12_6.png"},
        {16735, 0, "achievement/achieve_game12_8.png"}, {16628, 2, "achievement/achieve_drink_1.png"},
        {16736, 0, "achievement/achieve_drink_1.png"},  {-1, 0, "achievement/achieve_drink_1.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalog::achievementBadgeFile(c.id, c.flag), c.expected) << "id " << c.id << " flag " << c.flag;
    }
}

}  // namespace
