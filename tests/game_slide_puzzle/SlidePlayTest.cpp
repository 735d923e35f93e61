// Playing: dragging pieces into the hole, counting moves, and the end when the picture is whole.

#include "SlideFixture.h"

using namespace slide_test;

TEST_F(SlideTest, ReleasingAPieceNextToTheHoleSlidesItInWhateverTheDrag) {
    struct Case {
        engine::Vec2 from, to;
        bool slides;
    };
    const engine::Vec2 eight = sceneGame_4::cellCentre(8);
    const Case cases[] = {
        {eight, eight, true},                        // a tap
        {eight, eight + engine::Vec2(4, 5), true},   // under the drag threshold
        {eight, eight + engine::Vec2(0, 60), true},  // towards the hole
        {eight, eight + engine::Vec2(60, 0), true},  // away from it: the direction does not matter
        {sceneGame_4::cellCentre(3), sceneGame_4::cellCentre(3) + engine::Vec2(60, -60), false},  // diagonal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.x * 1000 + c.to.y);
        playing();
        arrange(kOneFromWhole);
        engine::Sprite* piece = game->pieces[kOneFromWhole[c.from == eight ? 8 : 3]];
        const engine::Vec2 home = piece->getPosition();
        drag(c.from, c.to);
        EXPECT_EQ(game->dragPiece, -1);
        EXPECT_EQ(piece->getZOrder(), 2);
        EXPECT_EQ(game->moves, c.slides ? 1 : 0);
        EXPECT_EQ(game->score, game->moves);
        EXPECT_EQ(game->movesLabel->getString(), c.slides ? "Moves : 1" : "Moves : 0");
        if (!c.slides) {
            EXPECT_EQ(piece->getPosition(), home);
        }  // springs back where the drag began
        seconds(0.2f);
        if (c.slides) {
            EXPECT_EQ(piece->getPosition(), sceneGame_4::cellCentre(7));
        }
    }
}

TEST_F(SlideTest, ADraggedPieceFollowsTheFingerAlongOneAxisAtMost90) {
    struct Case {
        engine::Vec2 move, expected;
    };
    const Case cases[] = {
        {{5, 8}, {0, 0}},    {{30, 10}, {30, 0}},    {{10, -30}, {0, -30}},
        {{200, 5}, {90, 0}}, {{-150, 160}, {0, 90}}, {{20, 20}, {0, 20}},  // a tie goes vertical
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move.x * 1000 + c.move.y);
        playing();
        arrange(kOneFromWhole);
        const engine::Vec2 start = sceneGame_4::cellCentre(0);  // not next to the hole
        touch(0, start);
        touch(1, start + c.move);
        EXPECT_EQ(game->pieces[1]->getPosition(), start + c.expected);
        EXPECT_EQ(game->pieces[1]->getZOrder(), 3);
        touch(2, start + c.move);
        EXPECT_EQ(game->pieces[1]->getPosition(), start);
    }
}

TEST_F(SlideTest, ADragEndsWhereverTheFingerLifts) {
    playing();
    arrange(kOneFromWhole);
    engine::Sprite* eight = game->pieces[8];
    const engine::Vec2 home = eight->getPosition();

    // Paused mid-drag, the finger lifts on the pause screen: the piece goes home, nothing moves.
    touch(0, home);
    touch(1, home + engine::Vec2(0, 50));
    game->keyBackClicked();
    touch(2, {100, 600});
    EXPECT_EQ(game->dragPiece, -1);
    EXPECT_EQ(eight->getPosition(), home);
    EXPECT_EQ(game->moves, 0);
    game->keyBackClicked();

    // Lifted on the pause button.
    touch(0, home);
    touch(1, home + engine::Vec2(0, 50));
    touch(2, {53, 750});
    EXPECT_EQ(game->dragPiece, -1);
    EXPECT_EQ(eight->getPosition(), home);
    game->keyBackClicked();  // it paused; resume
    EXPECT_TRUE(game->gameRunning);

    // A cancelled touch.
    touch(0, home);
    director()->getTouchDispatcher()->touchCancelled(1, toWindow(*game, home));
    EXPECT_EQ(game->dragPiece, -1);

    // A later drag works as ever.
    drag(home, home);
    EXPECT_EQ(game->moves, 1);
}

TEST_F(SlideTest, APieceStillSlidingCannotBeGrabbed) {
    playing();
    arrange(kOneFromWhole);
    const engine::Vec2 eight = sceneGame_4::cellCentre(8);
    drag(eight, eight);
    frames(2);
    drag(game->pieces[8]->getPosition(), game->pieces[8]->getPosition());
    EXPECT_EQ(game->moves, 1);
    seconds(0.2f);
    EXPECT_EQ(game->pieces[8]->getPosition(), sceneGame_4::cellCentre(7));
}

TEST_F(SlideTest, TheWholePictureEndsTheGameOnceWithItsRewards) {
    struct Case {
        int movesBefore, storedBest;
        int best, coins, tiers, exp;
    };
    const Case cases[] = {
        {10, 0, 11, 15, 6, 4},  // 30 - 1.32 x 11 = 15.48
        {10, 1, 11, 15, 6, 4},  // a stored 1 is no best yet
        {10, 9, 9, 15, 6, 4},   // a better best stays
        {21, 40, 22, 0, 4, 3},  // 30 - 29.04 = 0.96
        {49, 0, 50, 0, 3, 0},   // no experience from 50 moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movesBefore);
        for (int k = 16688; k <= 16693; ++k) record()[k] = 0;
        record()[sceneGame_4::kBestScoreEntry] = c.storedBest;
        record()[0] = 1;
        record()[1] = 0;
        record()[3] = 0;
        playing();
        arrange(kOneFromWhole);
        game->moves = c.movesBefore;
        const engine::Vec2 eight = sceneGame_4::cellCentre(8);
        drag(eight, eight);
        seconds(0.2f);
        EXPECT_FALSE(game->gameRunning);
        EXPECT_TRUE(game->overlayMode);
        EXPECT_TRUE(game->pieces[8]->getChildByTag(sceneGame_4::kCheckTag)->isVisible());
        game->keyBackClicked();  // a pause in the second before the end screen
        game->keyBackClicked();
        EXPECT_FALSE(game->gameRunning);
        seconds(1.1f);
        EXPECT_TRUE(game->gameEnded);
        EXPECT_EQ(game->score, c.movesBefore + 1);
        EXPECT_EQ(record()[sceneGame_4::kBestScoreEntry], c.best);
        EXPECT_EQ(record()[3], c.coins);
        for (int t = 0; t < 6; ++t) {
            EXPECT_EQ(record()[16688 + t], t < c.tiers ? 1 : 0) << t;
        }
        EXPECT_EQ(record()[1], c.exp);
        EXPECT_EQ(soundCount("sound/sfxSlidePuzzleMenang.mp3"), 1);
        engine::AudioEngine::resetInstance();
    }
}
