// The choir game's rules as tables: the singers' regions, judging a tap against the sequence, and
// what a final score earns.

#include "game/games/rizov_ezedo/choirRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace choirRules;

// The rows come in pairs around each region's edges: a point on the edge belongs to the singer,
// and a point one unit outside belongs to nobody. For example, x = 23 and x = 202 still pick
// petSinger, while 22 and 203 give noSinger. The gap between the regions gives noSinger too.
TEST(ChoirRules, APointPicksTheSingerWhoseRegionHoldsIt) {
    struct Case {
        float x, y;
        int singer;
    };
    const Case cases[] = {
        {23, 380, petSinger},      {202, 630, petSinger},     {22, 500, noSinger},   {203, 500, noSinger},
        {100, 379, noSinger},      {100, 631, noSinger},      {278, 380, pigSinger}, {457, 630, pigSinger},
        {277, 500, noSinger},      {458, 500, noSinger},      {25, 61, dogSinger},   {205, 348, dogSinger},
        {24, 200, noSinger},       {100, 60, noSinger},       {100, 349, noSinger},  {278, 65, chickenSinger},
        {452, 323, chickenSinger}, {453, 200, noSinger},      {300, 64, noSinger},   {300, 324, noSinger},
        {240, 360, noSinger},      {40.5f, 758.5f, noSinger},  // the pause button
    };
    for (const Case& c : cases) {
        EXPECT_EQ(singerAt({c.x, c.y}), c.singer) << c.x << ", " << c.y;
    }
}

TEST(ChoirRules, EachSingerHasItsLogNameAndNotePlace) {
    // Ids without a singer, here noSinger and 5, must still get an answer: an empty name and a
    // note at the origin. EXPECT_STREQ compares characters and tells null from "", so singerName
    // has to return a real empty string.
    const struct {
        int singer;
        const char* name;
        engine::Vec2 note;
    } cases[] = {
        {petSinger, "pomelin", {185, 642}},  {pigSinger, "babi", {433, 620}}, {dogSinger, "anjing", {185, 306}},
        {chickenSinger, "ayam", {426, 291}}, {noSinger, "", {0, 0}},          {5, "", {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(singerName(c.singer), c.name) << c.singer;
        EXPECT_EQ(notePlace(c.singer), c.note) << c.singer;
    }
}

TEST(ChoirRules, ATapIsJudgedAgainstThePositionThePlayerMustTap) {
    // Taps count from 1, so index 0 is only a placeholder and the round's length is 3, one less
    // than the vector's size. A tap of 2 at index 1 matches with more to come, giving next; a tap
    // of 4 at index 3 matches the last entry, giving roundComplete. Index 0 stays wrong even
    // though singer 0 equals the value stored there.
    const std::vector<int> sequence = {0, 2, 2, 4};
    const struct {
        int inputIndex;
        int singer;
        tapVerdict verdict;
    } cases[] = {
        {1, 2, tapVerdict::next},          {2, 2, tapVerdict::next},   // the same singer twice in a row
        {3, 4, tapVerdict::roundComplete}, {3, 2, tapVerdict::wrong},  // right so far, wrong at the last
        {1, 4, tapVerdict::wrong},         {0, 0, tapVerdict::wrong},  // position 0 holds no singer
        {4, 4, tapVerdict::wrong},                                     // past the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(judgeTap(sequence, c.inputIndex, 3, c.singer), c.verdict) << c.inputIndex << " " << c.singer;
    // The length claims one singer but the vector holds only the placeholder, so index 1 must be
    // judged wrong without reading past the end.
    EXPECT_EQ(judgeTap({0}, 1, 1, 1), tapVerdict::wrong);  // a length the sequence does not hold
}

// Tiers add up: a higher score keeps every lower tier. Neighbouring rows pin a threshold where
// they differ by one point, as 6 and 7 do for 16670, and 17 and 18 for 16673. Experience in these
// rows is the score divided by 3 and rounded down, so 17 gives 5 and 18 gives 6.
TEST(ChoirRules, AFinalScoreReachesTiersAndExperience) {
    const struct {
        int score;
        std::vector<int> tiers;
        int exp;
    } cases[] = {
        {0, {}, 0},
        {6, {}, 2},
        {7, {16670}, 2},
        {10, {16670, 16671}, 3},
        {13, {16670, 16671, 16672}, 4},
        {17, {16670, 16671, 16672}, 5},
        {18, {16670, 16671, 16672, 16673}, 6},
        {22, {16670, 16671, 16672, 16673, 16674}, 7},
        {30, {16670, 16671, 16672, 16673, 16674, 16675}, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reachedTiers(c.score), c.tiers) << c.score;
        EXPECT_EQ(expForScore(c.score), c.exp) << c.score;
    }
    EXPECT_EQ(scoreText(0), "Score : 0");
    EXPECT_EQ(scoreText(12), "Score : 12");
}
