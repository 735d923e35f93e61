// The scene around the board: what counts as a swipe, swipes only in play, and the end of the game
// on the first touch that ends after the board locked (tiers, best score, coins, experience once).

#include "BoardFixture.h"
#include "game/record/RecordSlots.h"

using namespace rodizu_test;

namespace {

constexpr int kBest = recordSlot::bestScoreOf(1);

struct SwipeCase {
    const char* name;
    engine::Vec2 delta;
    int direction;  // -1: no swipe
};

const SwipeCase kSwipes[] = {
    {"2 units both ways is a tap", {2, 2}, -1},
    {"2 units to the left is a tap", {-2, 0}, -1},
    {"2.1 units right swipes right", {2.1f, 0}, 1},
    {"2.1 units down swipes down", {0, -2.1f}, 2},
    {"up", {0, 40}, 0},
    {"left beats a smaller upward part", {-50, 49}, 3},
    {"a diagonal counts as vertical (up)", {30, 30}, 0},
    {"a diagonal counts as vertical (down)", {-30, -30}, 2},
};

}  // namespace

TEST_F(BoardTest, AFingersPathPicksTheDirection) {
    startPlay();
    // A single 2 in the middle of the board moves in every direction.
    const Rows lone{{{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    const engine::Vec2 from{240, 330};
    for (const SwipeCase& c : kSwipes) {
        SCOPED_TRACE(c.name);
        setBoard(lone);
        swipe(from, from + c.delta);
        const Rows got = board();
        if (c.direction < 0) {
            EXPECT_EQ(got, lone);
            continue;
        }
        const int x = c.direction == 1 ? 3 : c.direction == 3 ? 0 : 1;
        const int y = c.direction == 0 ? 0 : c.direction == 2 ? 3 : 1;
        EXPECT_EQ(got[y][x], 2);
        EXPECT_EQ(tileCount(), 2);
    }
}

TEST_F(BoardTest, NoSwipeUnderTheInstructionOrThePauseScreen) {
    const Rows lone{{{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    setBoard(lone);
    swipe({240, 400}, {240, 500});  // under the instruction screen
    EXPECT_EQ(board(), lone);

    startPlay();
    game->showPause();
    swipe({100, 600}, {100, 700});
    EXPECT_EQ(board(), lone);
    game->showPause();  // resumes
    swipe({100, 600}, {100, 700});
    EXPECT_EQ(board()[0][1], 2);
}

TEST_F(BoardTest, AFingerThatWentDownOnAButtonDoesNotSwipe) {
    startPlay();
    const Rows lone{{{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    setBoard(lone);
    swipe({240, 330}, {240, 400});  // a swipe up moves the tile and records where it began
    setBoard(lone);
    // Down on the pause button, dragged off it onto the board: neither a pause nor a swipe from
    // where an earlier finger began.
    swipe({53, 750}, {400, 300});
    EXPECT_EQ(board(), lone);
    EXPECT_TRUE(game->gameRunning);
}

TEST_F(BoardTest, TheLockedBoardEndsTheGameOnTheNextTouchOnce) {
    record()[0] = 5;
    record()[1] = 0;
    record()[3] = 100;
    record()[kBest] = 1000;
    startPlay();
    setBoard({{{2, 4, 2, 4}, {4, 2, 4, 2}, {16, 4, 2, 4}, {8, 16, 32, 0}}});
    game->score = 24576;
    swipe({100, 300}, {300, 300});  // right: fills the last cell and locks the board
    ASSERT_TRUE(game->over);
    EXPECT_FALSE(game->gameEnded);  // the end waits for the next touch
    const int finalScore = game->score;

    tapAt(*game, {240, 600});
    EXPECT_TRUE(game->gameEnded);
    EXPECT_FALSE(game->gameRunning);
    EXPECT_EQ(record()[kBest], finalScore);
    EXPECT_EQ(record()[3], 100 + static_cast<int>(finalScore * 0.004f));
    for (int id = 16664; id <= 16669; ++id) EXPECT_EQ(record()[id], 1) << id;  // 24576 reaches all six
    EXPECT_EQ(record()[1], 18);                                                // trunc(24576 / 8192 * 6)
    EXPECT_EQ(record()[9], 100);

    // The end screen's buttons and more touches pay nothing again.
    tapAt(*game, {240, 600});
    tapAt(*game, {126, 672});
    EXPECT_EQ(record()[1], 18);

    // The six popups come one after another, 1 s after the end screen, each paying once.
    seconds(1.1f);
    int shown = 0;
    for (int i = 0; i < 8 && game->popupShown; ++i) {
        ++shown;
        frames(2);
        tapAt(*game, {240, 252});
    }
    EXPECT_EQ(shown, 6);
    for (int id = 16664; id <= 16669; ++id) {
        EXPECT_EQ(record()[id], 2) << id;
    }
}

TEST_F(BoardTest, AStartTileFreeBoardStartsFromTheInstructionScreen) {
    EXPECT_TRUE(game->instructionShown);
    EXPECT_FALSE(game->gameRunning);
    EXPECT_EQ(game->coinRate, 0.004f);
    EXPECT_TRUE(game->higherIsBetter);
    // The start tiles are drawn: a box and a number each.
    EXPECT_EQ(game->gameScreen->getChildrenCount(), 4u);
    frames(30);
    tapAt(*game, {240, 243});
    EXPECT_TRUE(game->gameRunning);
    EXPECT_FALSE(game->instructionShown);
}
