// The swipe rules on boards written out cell by cell: slides, merges (once per tile and swipe),
// the score they give, the one new tile after a swipe that changed the board, and the end state.

#include "BoardFixture.h"

using namespace rodizu_test;

namespace {

// One swipe on one board. Rows are indexed [y][x] with y = 0 at the top, whereas the game's own
// grid is indexed cells[x][y].
struct MoveCase {
    const char* name;
    Rows before;
    int direction;  // 0 up, 1 right, 2 down, 3 left
    Rows after;     // the board before the new tile is added
    // The sum of the values of the tiles made by merging; sliding alone earns nothing. Four 2s in
    // a row become two 4s and give 4 + 4 = 8.
    int scoreGain;
};

// Each case must change the board, because the test below expects exactly one new tile after every
// swipe. In the downward case, column 0 merges its 2s across the gap into a 4, while column 1
// merges its 8s into 16 and leaves its own 4 resting above, so the gain is 4 + 16 = 20.
const MoveCase kMoves[] = {
    {"four equal merge pairwise, not into one",
     {{{2, 2, 2, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     3,
     {{{4, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     8},
    {"the pair at the edge merges first, then the 4 slides up to it",
     {{{4, 2, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     1,
     {{{0, 0, 4, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     4},
    {"a merged tile does not merge again in the same swipe",
     {{{2, 2, 4, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     3,
     {{{4, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     4},
    {"three equal: the two nearest the edge merge",
     {{{0, 8, 8, 8}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     1,
     {{{0, 0, 8, 16}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     16},
    {"up slides a column to the top row",
     {{{0, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 4}}},
     0,
     {{{4, 0, 0, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     4},
    {"down: columns independent, a gap does not stop a merge",
     {{{2, 4, 0, 0}, {0, 0, 0, 0}, {2, 8, 0, 0}, {0, 8, 0, 0}}},
     2,
     {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 4, 0, 0}, {4, 16, 0, 0}}},
     20},
    {"different values only slide",
     {{{0, 2, 0, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     3,
     {{{2, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     0},
    {"2048s merge into 4096",
     {{{2048, 2048, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     3,
     {{{4096, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     4096},
};

}  // namespace

// Runs every case on the same scene, so the board, the score and the end flag are set afresh
// before each swipe. The new tile's place and value are random, so the result is compared cell by
// cell with the expected board instead of as a whole.
TEST_F(BoardTest, SwipesSlideAndMergeAsTheRulesSay) {
    startPlay();
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.name);
        setBoard(c.before);
        // Starting from zero makes the score after the swipe equal to the gain of this case alone.
        game->score = 0;
        game->over = false;
        game->move(c.direction);
        EXPECT_EQ(game->score, c.scoreGain);

        // Exactly one cell differs from the expected board: the new tile, a 2 or a 4 in a cell
        // the swipe left empty, standing where it appeared.
        const Rows got = board();
        int newTiles = 0;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                if (got[y][x] == c.after[y][x]) continue;
                ++newTiles;
                EXPECT_EQ(c.after[y][x], 0) << "cell " << x << "," << y;
                EXPECT_TRUE(got[y][x] == 2 || got[y][x] == 4);
                // A tile added after a swipe has its own cell as its previous position, so it does
                // not travel, unlike the start tiles, which come from (-1, -1).
                EXPECT_EQ(game->grid->cells[x][y]->previousPosition, engine::Vec2(float(x), float(y)));
            }
        }
        EXPECT_EQ(newTiles, 1);
    }
}

TEST_F(BoardTest, ASwipeThatMovesNothingAddsNoTileAndOnlyPlaysTheSlide) {
    startPlay();
    // Both rows already touch the left edge, both columns touch the top, and no neighbours are
    // equal, so neither a left nor an up swipe can slide or merge anything.
    const Rows stuck{{{2, 4, 0, 0}, {8, 16, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    setBoard(stuck);
    // The sound and child counts are taken before the swipes, so what the scene did while starting
    // up does not matter.
    const int slides = soundCount("sound/sfxSlideGame.mp3");
    const auto children = game->gameScreen->getChildrenCount();
    game->move(3);
    game->move(0);
    EXPECT_EQ(board(), stuck);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(soundCount("sound/sfxSlideGame.mp3"), slides + 2);
    EXPECT_EQ(game->gameScreen->getChildrenCount(), children);  // not redrawn
}

// Only the grid decides here, so the board is set without starting play. A free cell or one equal
// pair side by side, in a row or a column, keeps the game alive; equal values that touch only at a
// corner do not, since no swipe can bring them together.
TEST_F(BoardTest, TheBoardIsOverOnlyWhenFullWithoutEqualNeighbours) {
    struct EndCase {
        const char* name;
        Rows board;
        bool movesAvailable;
    };
    const EndCase cases[] = {
        {"one free cell", {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 0}}}, true},
        {"full, equal neighbours in a row", {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 8, 8}}}, true},
        {"full, equal neighbours in a column", {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 8}, {4, 2, 4, 8}}}, true},
        {"full, no equal neighbours", {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}}, false},
        {"full, equal only diagonally", {{{2, 4, 8, 16}, {4, 2, 16, 8}, {8, 16, 2, 4}, {16, 8, 4, 2}}}, false},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        setBoard(c.board);
        EXPECT_EQ(game->movesAvailable(), c.movesAvailable);
    }
}

TEST_F(BoardTest, TheSwipeThatFillsTheLastCellLocksTheBoard) {
    startPlay();
    // Swiping right leaves exactly one free cell, at the far left of the bottom row; whatever lands
    // there (2 or 4) has no equal neighbour.
    setBoard({{{2, 4, 2, 4}, {4, 2, 4, 2}, {16, 4, 2, 4}, {8, 16, 32, 0}}});
    // The first three rows are full and have no equal neighbours, so only the bottom row moves: 8,
    // 16, 32 shift one cell to the right. The new tile then has 16 above it and 8 beside it, and
    // the check for remaining moves has to come after it is added for this swipe to set over.
    game->move(1);
    EXPECT_EQ(board()[3][1], 8);
    EXPECT_GT(board()[3][0], 0);
    EXPECT_TRUE(game->over);
    EXPECT_TRUE(game->isGameTerminated());
    EXPECT_TRUE(logged("over = true"));
    // A locked board takes no further swipes.
    const Rows locked = board();
    game->move(3);
    EXPECT_EQ(board(), locked);
}

TEST_F(BoardTest, NewTilesAreTwoOrFourInFreeCells) {
    startPlay();
    int fours = 0;
    const int draws = 600;
    for (int i = 0; i < draws; ++i) {
        // The board is rebuilt for every draw so that there are always the same two free cells,
        // the last two of the bottom row.
        setBoard({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 0, 0}}});
        game->addRandomTiles();
        const Rows got = board();
        const int a = got[3][2], b = got[3][3];
        // Exactly one of the two cells may be filled. The other is then 0, so the sum below is the
        // value of the new tile.
        ASSERT_TRUE((a == 0) != (b == 0));
        const int v = a + b;
        ASSERT_TRUE(v == 2 || v == 4);
        fours += v == 4;
    }
    // 11 of 101 outcomes give a 4: about 65 of 600.
    EXPECT_GT(fours, 30);
    // The limits are wide on purpose: the expected count is about 65 with a standard deviation
    // near 8, so both lie more than four deviations away. They catch a wrong ratio, not ordinary
    // chance.
    EXPECT_LT(fours, 110);
}

// Looks at the board made by the fixture's SetUp, so it must not call setBoard first.
TEST_F(BoardTest, ANewBoardHasTwoStartTilesThatSlideInFromOffTheBoard) {
    EXPECT_EQ(tileCount(), 2);
    EXPECT_FALSE(game->over);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (game->grid->cells[x][y]->value > 0) {
                EXPECT_EQ(game->grid->cells[x][y]->previousPosition, engine::Vec2(-1, -1));
                EXPECT_FALSE(game->grid->cells[x][y]->isNew);
            }
    // Cell (-1, -1) lies one step left of and above the board. From there to (3, 3) is 464 units
    // on each axis over four steps, or 116 a cell if evenly spaced. Rows count downwards while
    // design y grows upwards, so y falls from 618 to 154.
    EXPECT_EQ(game->getPost(-1, -1), engine::Vec2(-50, 618));
    EXPECT_EQ(game->getPost(3, 3), engine::Vec2(414, 154));
    EXPECT_TRUE(logged("addStartTiles 1"));
    EXPECT_TRUE(logged("addStartTiles 2"));
}

TEST_F(BoardTest, GridLookupsOutsideTheBoardReadAsEmpty) {
    setBoard({{{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    Grid* grid = game->grid;
    EXPECT_TRUE(grid->cellOccupied({0, 0}));
    // One point beyond each side. cellContent must return a readable tile of value 0 there, and
    // cellAvailable answers true, so availability alone does not prove that a cell is on the
    // board; withinBounds has to be asked as well.
    for (engine::Vec2 outside : {engine::Vec2(-1, 0), engine::Vec2(4, 0), engine::Vec2(0, -1), engine::Vec2(0, 4)}) {
        EXPECT_FALSE(grid->withinBounds(outside));
        EXPECT_EQ(grid->cellContent(outside)->value, 0);
        EXPECT_TRUE(grid->cellAvailable(outside));
    }
    EXPECT_EQ(grid->availableCells().size(), 15u);
    // The entries listed as free carry the value -1, not the 0 that an empty cell reads as, so
    // code using this list must not test them for 0.
    EXPECT_EQ(grid->availableCells().front()->value, -1);
}
