// The scramble: legal slides only, cell 0 never moved, never the same piece twice running, the
// pause locked and drags ignored meanwhile, and never a whole picture when play starts.

#include "SlideFixture.h"

using namespace slide_test;

// Watches the scramble from outside by comparing the board before and after each frame, and works
// out from the hole's two positions which piece moved. Later tests force the rare case of a
// scramble that ends where it began, and check how the pieces are cut from the picture. The random
// generator is seeded when a game is opened, so a failing run can be repeated from its seed.
TEST_F(SlideTest, TheScrambleSlidesLegallyAndHandsOverToPlay) {
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L}) {
        SCOPED_TRACE(seed);
        open(seed);
        EXPECT_GE(game->shuffleMoves, 20);
        EXPECT_LE(game->shuffleMoves, 30);
        EXPECT_TRUE(game->boardSolved());  // the picture is whole under the instruction screen
        tapAt(*game, {240, 243});
        EXPECT_FALSE(game->gameRunning);
        EXPECT_TRUE(game->pauseLocked);

        game->keyBackClicked();  // no pause while scrambling
        EXPECT_EQ(game->resumeButton.get(), nullptr);
        // Cell 7 borders the hole's starting cell, so the refusal comes from the scramble and not
        // from a piece that could not move.
        game->touchBegan(sceneGame_4::cellCentre(7));  // no drags either
        EXPECT_EQ(game->dragPiece, -1);

        std::array<int, 9> before{};
        std::copy(std::begin(game->board), std::end(game->board), before.begin());
        int lastMoved = -1;
        int steps = 0;
        // The limit of 600 frames makes a scramble that never finishes fail below instead of
        // hanging the test.
        for (int frame = 0; frame < 60 * 10 && !game->gameRunning; ++frame) {
            frames(1);
            std::array<int, 9> now{};
            std::copy(std::begin(game->board), std::end(game->board), now.begin());
            if (now == before) continue;
            ++steps;
            // The piece moved from the new hole into the old one. If the hole goes from 8 to 7,
            // the piece now in cell 8 is the one that slid.
            const int oldHole = static_cast<int>(std::find(before.begin(), before.end(), 0) - before.begin());
            const int newHole = static_cast<int>(std::find(now.begin(), now.end(), 0) - now.begin());
            EXPECT_TRUE(slideRules::canSlide(oldHole, newHole));
            EXPECT_NE(newHole, 0);  // the piece in cell 0 stays
            // The starting value -1 matches no piece, so the first step passes.
            EXPECT_NE(now[oldHole], lastMoved);
            lastMoved = now[oldHole];
            before = now;
        }
        EXPECT_TRUE(game->gameRunning);
        EXPECT_FALSE(game->pauseLocked);
        // A lower bound only, since further steps follow when the planned ones leave the picture
        // whole.
        EXPECT_GE(steps, game->shuffleMoves);
        EXPECT_EQ(game->board[0], 1);
        EXPECT_FALSE(game->boardSolved());
        EXPECT_EQ(game->lastMovedPiece.get(), nullptr);
        EXPECT_GE(soundCount("sound/sfxSlidePuzzle.mp3"), steps);
        EXPECT_EQ(game->moves, 0);
    }
}

TEST_F(SlideTest, AScrambleThatLeavesThePictureWholeGoesOn) {
    open();
    tapAt(*game, {240, 243});
    game->shuffleDone = game->shuffleMoves;  // the steps are used up, but the picture is whole
    // The first call has to make one more slide instead of handing over; the second finds the
    // picture broken up and starts play.
    game->randomBox(0.1f);
    EXPECT_FALSE(game->gameRunning);
    EXPECT_FALSE(game->boardSolved());
    game->randomBox(0.1f);
    EXPECT_TRUE(game->gameRunning);
}

TEST_F(SlideTest, ThePiecesComeFromOnePictureAndCarryACheckWhenHome) {
    open();
    const std::string picture = game->pieces[1]->imagePath();
    EXPECT_TRUE(picture == "game_asset/5_image_1.png" || picture == "game_asset/5_image_2.png" ||
                picture == "game_asset/5_image_3.png");
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        engine::Sprite* piece = game->pieces[n];
        EXPECT_EQ(piece->imagePath(), picture);
        // Division gives the column and the remainder the row: piece 6 has column 1 and row 2, so
        // its cut starts at (150, 300).
        const int column = (n - 1) / 3;
        const int row = (n - 1) % 3;
        EXPECT_EQ(piece->textureRect().origin, engine::Vec2(150.0f * column, 150.0f * row));
        EXPECT_EQ(piece->getPosition(), sceneGame_4::cellCentre(n - 1));
        EXPECT_EQ(piece->getTag(), n);
        ASSERT_NE(piece->getChildByTag(sceneGame_4::kCheckTag), nullptr);
    }
    // Opposite corners fix the layout at 150 units per cell. Here y falls as the row grows, while
    // in the texture it rises.
    EXPECT_EQ(sceneGame_4::cellCentre(0), engine::Vec2(90, 450));
    EXPECT_EQ(sceneGame_4::cellCentre(8), engine::Vec2(390, 150));
    // Eight pieces fill cells 0 to 7, which leaves the last cell as the hole.
    EXPECT_EQ(game->board[8], 0);
}
