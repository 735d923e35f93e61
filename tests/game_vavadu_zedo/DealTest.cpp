// The deal of every level: how many cards, where, and that they come in whole pairs.

#include "MemoryFixture.h"

#include "game/games/vavadu_zedo/DealLayout.h"

#include <map>

using namespace vavadu_test;

namespace {

// One row of the table below. Only the count and the two ends of the dealing order are pinned; the
// positions between them are checked just for being different.
struct DealCase {
    int level;
    std::size_t cards;
    engine::Vec2 first;
    engine::Vec2 last;
};

//  level  cards  first dealt   last dealt
const DealCase kDeals[] = {
    {1, 6, {120, 395}, {360, 275}}, {2, 8, {75, 395}, {405, 275}},  {3, 10, {75, 395}, {295, 515}},
    {4, 12, {75, 515}, {405, 275}}, {5, 14, {75, 515}, {295, 155}}, {6, 14, {75, 515}, {295, 155}},
    {7, 16, {75, 515}, {405, 155}}, {8, 16, {75, 515}, {405, 155}}, {9, 18, {75, 515}, {295, 75}},
    {10, 18, {75, 515}, {295, 75}}, {11, 20, {75, 515}, {405, 75}}, {40, 20, {75, 515}, {405, 75}},
};

}  // namespace

TEST(DealLayoutTest, EveryLevelDealsItsCardsWhereTheyBelong) {
    for (const DealCase& c : kDeals) {
        SCOPED_TRACE(c.level);
        const auto positions = dealLayout::positions(c.level);
        // Fatal on purpose: front() and back() below must not be called on an empty deal.
        ASSERT_EQ(positions.size(), c.cards);
        EXPECT_EQ(positions.front(), c.first);
        EXPECT_EQ(positions.back(), c.last);
        // No two cards on one spot.
        for (std::size_t i = 0; i < positions.size(); ++i)
            for (std::size_t j = i + 1; j < positions.size(); ++j) {
                EXPECT_NE(positions[i], positions[j]);
            }
    }
}

// The deals follow one another in the same scene without a restart, so cards or buttons left over
// from the previous level would show up as wrong counts.
TEST_F(MemoryTest, EveryDealIsWholePairsOfFaceDownCardsWithAFullClock) {
    for (int level : {1, 2, 5, 11}) {
        SCOPED_TRACE(level);
        game->level = level;
        // Any value other than 30 will do; it proves that resetGame refills the clock.
        game->timeLeft = 3;
        game->resetGame();
        const auto dealt = cards();
        ASSERT_EQ(dealt.size(), dealLayout::positions(level).size());
        EXPECT_EQ(game->cardCount, static_cast<int>(dealt.size()));
        // Cards are counted by tag, which is the fish number. A fish dealt as two pairs would
        // count 4 and fail, so twenty cards need ten different fish out of the twelve.
        std::map<int, int> perFish;
        for (engine::Sprite* card : dealt) {
            ++perFish[card->getTag()];
            EXPECT_EQ(card->getZOrder(), 100);
            EXPECT_EQ(card->getOpacity(), 255);
            EXPECT_EQ(card->imagePath(), "game_asset/3_backcard.png");
        }
        for (const auto& [fish, count] : perFish) {
            EXPECT_GE(fish, 1);
            EXPECT_LE(fish, 12);
            EXPECT_EQ(count, 2) << "fish " << fish;
        }
        // The pause button and every card are the game's buttons.
        EXPECT_EQ(game->gameButtons.size(), dealt.size() + 1);
        EXPECT_EQ(game->timeLeft, 30);
        EXPECT_EQ(game->flipState, 0);
        // Fish numbers start at 1, so -1 cannot be mistaken for an open card.
        EXPECT_EQ(game->firstFish, -1);
    }
}
