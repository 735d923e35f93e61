// Turning cards by touch: pairs stay open and score, different fish turn back on the next touch,
// a third card cannot open while two are, open and matched cards take no touches, and a cleared
// level deals the next one with its bonus.

#include "MemoryFixture.h"

using namespace vavadu_test;

TEST_F(MemoryTest, APairStaysOpenAndScores) {
    start();
    const int fish = cards().front()->getTag();
    matchPair(fish);
    EXPECT_EQ(game->score, 10);
    EXPECT_EQ(game->pairsFound, 1);
    EXPECT_EQ(game->flipState, 0);
    for (engine::Sprite* card : cardsOf(fish)) {
        EXPECT_EQ(card->getOpacity(), 251);
        EXPECT_EQ(card->getZOrder(), 101);
        EXPECT_EQ(card->imagePath(), "game_asset/3_fish_" + std::to_string(fish) + ".png");
        // A matched card takes no touch.
        tapCard(card);
        frames(kTurnFrames);
        EXPECT_EQ(card->getOpacity(), 251);
    }
    EXPECT_EQ(game->flipState, 0);
    EXPECT_EQ(soundCount("sound/sfxCorrect.mp3"), 1);
    EXPECT_EQ(soundCount("sound/sfxFlop.mp3"), 2);
}

TEST_F(MemoryTest, DifferentFishTurnBackOnTheNextTouchWhichMayOpenANewCard) {
    start();
    auto [a, b] = mismatch();
    ASSERT_NE(a, nullptr);
    tapCard(a);
    frames(kTurnFrames);
    tapCard(a);  // an open card takes no touch
    EXPECT_EQ(game->flipState, 1);
    tapCard(b);
    frames(kTurnFrames);
    EXPECT_EQ(game->flipState, 3);
    EXPECT_EQ(game->score, 0);

    // A third card cannot open now, but the touch turns both back and opens it.
    engine::Sprite* third = nullptr;
    for (engine::Sprite* card : cards())
        if (card != a && card != b) third = card;
    tapCard(third);
    EXPECT_EQ(game->flipState, 1);
    EXPECT_EQ(game->firstCard.get(), third);
    frames(kTurnFrames);
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_EQ(a->getZOrder(), 100);
    EXPECT_EQ(a->imagePath(), "game_asset/3_backcard.png");
    EXPECT_EQ(third->getOpacity(), 252);
}

TEST_F(MemoryTest, NoThirdCardWhileTwoAreTurning) {
    start();
    auto all = cards();
    tapCard(all[0]);
    tapCard(all[1]);
    EXPECT_EQ(game->flipState, 2);
    tapCard(all[2]);
    EXPECT_EQ(game->flipState, 2);
    EXPECT_EQ(all[2]->getOpacity(), 255);
    EXPECT_EQ(soundCount("sound/sfxFlop.mp3"), 2);
}

TEST_F(MemoryTest, ClearingLevelOneGivesOneHundredThirtyAndDealsEightCardsWithAFullClock) {
    start();
    seconds(3.5f);
    clearLevel();
    EXPECT_EQ(game->level, 2);
    EXPECT_EQ(game->score, 3 * 10 + 100);
    EXPECT_EQ(cards().size(), 8u);
    EXPECT_EQ(game->cardCount, 8);
    EXPECT_EQ(game->timeLeft, 30);
    EXPECT_EQ(game->pairsFound, 0);
    EXPECT_EQ(game->firstCard.get(), nullptr);
}

TEST_F(MemoryTest, CardsTakeNoTouchUnderTheInstructionOrThePauseScreen) {
    engine::Sprite* card = cards().front();
    tapCard(card);
    frames(kTurnFrames);
    EXPECT_EQ(card->getOpacity(), 255);
    start();
    game->showPause();
    tapCard(card);  // off the pause screen's buttons
    EXPECT_EQ(card->getOpacity(), 255);
    EXPECT_EQ(game->flipState, 0);
}

TEST_F(MemoryTest, ACancelledTouchLeavesTheCardFaceDownAndTurnable) {
    start();
    engine::Sprite* card = cards().front();
    const engine::Vec2 w = toWindow(*game, card->getPosition());
    director()->getTouchDispatcher()->touchBegan(1, w);
    EXPECT_EQ(card->getZOrder(), 101);  // pressed
    director()->getTouchDispatcher()->touchCancelled(1, w);
    EXPECT_EQ(card->getZOrder(), 100);
    tapCard(card);
    frames(kTurnFrames);
    EXPECT_EQ(card->imagePath(), "game_asset/3_fish_" + std::to_string(card->getTag()) + ".png");
}
