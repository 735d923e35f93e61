// The puzzle's rules as functions of cells and moves.

#include "game/games/slide_puzzle/slideRules.h"

#include <gtest/gtest.h>

using namespace slideRules;

// Checks the puzzle's rules as plain functions, without a scene: which cell may slide into the
// hole, which cell a random roll proposes for the scramble, and what a finished game earns. The
// tables concentrate on edges, where an off-by-one error would show.
TEST(SlideRules, APieceSlidesOnlyFromBesideOrAboveOrBelowTheHole) {
    struct Case {
        int hole, cell;
        bool slides;
    };
    // Cells are numbered down the columns, so a difference of 1 is vertical and 3 is sideways.
    // Cells 2 and 3 differ by 1 but are the bottom of one column and the top of the next, hence no
    // slide.
    const Case cases[] = {
        {4, 1, true},  {4, 7, true},  {4, 3, true},  {4, 5, true},   // the centre's four neighbours
        {4, 0, false}, {4, 8, false}, {4, 2, false}, {4, 6, false},  // corners: diagonal
        {8, 5, true},  {8, 7, true},  {8, 4, false}, {8, 6, false},  // bottom right
        {2, 3, false}, {3, 2, false}, {5, 6, false}, {6, 5, false},  // the numbering wraps between columns
        {0, 1, true},  {0, 3, true},  {0, 0, false}, {4, -1, false}, {4, 9, false}, {-1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canSlide(c.hole, c.cell), c.slides) << c.hole << " " << c.cell;
    }
}

TEST(SlideRules, TheScrambleDrawsANeighbourButNeverCellZeroNorTheLastTry) {
    struct Case {
        int hole, r, candidate, lastTried;
        bool accepted;
    };
    // The roll picks a direction by quarters: from 0 the cell before the hole, from 25 the one
    // three back, from 50 three on, from 75 the next. Hole 2 with roll 99 proposes 3 and is
    // accepted, because scrambleAccepts is not told the hole; canSlide is what rules out that
    // wrap.
    const Case cases[] =
        {
            {4, 0, 3, -1, true},   {4, 24, 3, -1, true}, {4, 25, 1, -1, true},  {4, 49, 1, -1, true},
            {4, 50, 7, -1, true},  {4, 75, 5, -1, true}, {4, 99, 5, -1, true},  {4, 99, 5, 5, false},
            {1, 0, 0, -1, false},  // cell 0 is never moved
            {3, 25, 0, -1, false}, {2, 99, 3, -1, true}, {8, 99, 9, -1, false}, {0, 0, -1, -1, false},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hole * 100 + c.r);
        EXPECT_EQ(scrambleCandidate(c.hole, c.r), c.candidate);
        EXPECT_EQ(scrambleAccepts(c.candidate, c.lastTried), c.accepted);
    }
}

TEST(SlideRules, FewerMovesEarnMoreTiersAndExperience) {
    struct Case {
        int moves, tiers, exp;
    };
    // Tiers drop just after 11, 20, 35, 50, 70 and 100 moves, while experience is already gone at
    // 49.
    const Case cases[] = {
        {1, 6, 5},  {11, 6, 4}, {12, 5, 4}, {20, 5, 3}, {21, 4, 3},  {35, 4, 1},  {36, 3, 1},   {49, 3, 0},
        {50, 3, 0}, {51, 2, 0}, {70, 2, 0}, {71, 1, 0}, {100, 1, 0}, {101, 0, 0}, {5000, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tiersForMoves(c.moves), c.tiers) << c.moves;
        EXPECT_EQ(experienceForMoves(c.moves), c.exp) << c.moves;
    }
}
