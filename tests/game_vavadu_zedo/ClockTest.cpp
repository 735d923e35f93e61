// The level's clock: its text, the pulse of the last seconds, time up with tiers, end screen and
// experience, and the end being final: a turn that finishes after it neither scores nor deals.

#include "MemoryFixture.h"

using namespace vavadu_test;

TEST_F(MemoryTest, TheClockShowsMinutesAndSecondsAndPulsesAtTheEnd) {
    struct ClockCase {
        int timeLeft;
        const char* text;
        bool pulses;
    };
    const ClockCase cases[] = {
        {30, "00:30", false}, {10, "00:10", false}, {9, "00:09", false},
        {6, "00:06", false},  {5, "00:05", true},   {1, "00:01", true},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.text);
        game->timerLabel->stopAllActions();
        game->timeLeft = c.timeLeft;
        game->editTimer();
        EXPECT_EQ(game->timerLabel->getString(), c.text);
        EXPECT_EQ(game->timerLabel->numberOfRunningActions(), c.pulses ? 1u : 0u);
    }
}

TEST_F(MemoryTest, TheClockRunsOnlyInPlay) {
    seconds(3);
    EXPECT_EQ(game->timeLeft, 30);  // under the instruction screen
    start();
    seconds(3.05f);
    EXPECT_EQ(game->timeLeft, 27);
    game->showPause();
    seconds(5);
    EXPECT_EQ(game->timeLeft, 27);
    game->showPause();
    seconds(1.05f);
    EXPECT_EQ(game->timeLeft, 26);
    EXPECT_EQ(game->timerLabel->getString(), "00:26");
}

TEST_F(MemoryTest, TimeUpEndsTheGameWithTiersAndLeavesDifferentCardsOpen) {
    record()[0] = 3;
    record()[1] = 0;
    record()[3] = 40;
    start();
    auto [a, b] = mismatch();
    tapCard(a);
    frames(kTurnFrames);
    tapCard(b);
    frames(kTurnFrames);
    ASSERT_EQ(game->flipState, 3);
    game->score = 420;
    game->timeLeft = 1;
    seconds(1.05f);
    EXPECT_TRUE(game->gameEnded);
    EXPECT_NE(stage_test::labelWithText(game->stage, "Time's UP!"), nullptr);
    EXPECT_EQ(game->timerLabel->getString(), "00:00");
    EXPECT_EQ(record()[kBest], 420);
    EXPECT_EQ(record()[3], 40 + 16);  // 420 x 0.04
    EXPECT_EQ(record()[1], 2);        // trunc(420 / 1000 x 6)
    EXPECT_EQ(record()[16676], 1);
    EXPECT_EQ(record()[16677], 1);
    EXPECT_EQ(record()[16678], 0);
    EXPECT_EQ(a->getOpacity(), 252);
    EXPECT_EQ(b->getOpacity(), 252);
    tapCard(a);  // the end screen: nothing turns back
    frames(kTurnFrames);
    EXPECT_EQ(a->getOpacity(), 252);
}

TEST_F(MemoryTest, APairThatFinishesTurningAfterTimeUpNeitherScoresNorDeals) {
    start();
    // The level's last pair: both its cards are turning when the clock reaches zero.
    game->pairsFound = game->cardCount / 2 - 1;
    const int fish = cards().front()->getTag();
    auto pair = cardsOf(fish);
    // Just after a tick of the clock, with one second left, the turns start 0.7 s before the next.
    const int before = game->timeLeft;
    while (game->timeLeft == before) frames(1);
    game->timeLeft = 1;
    seconds(0.7f);
    ASSERT_FALSE(game->gameEnded);
    tapCard(pair[0]);
    tapCard(pair[1]);
    ASSERT_EQ(game->flipState, 2);
    seconds(0.32f);  // the clock ticks to zero mid-turn
    EXPECT_TRUE(game->gameEnded);
    EXPECT_EQ(game->flipState, 2);
    const int coins = record()[3];

    frames(kTurnFrames);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(cards().size(), 6u);  // no new deal over the end screen
    EXPECT_EQ(game->timeLeft, 0);
    EXPECT_EQ(record()[kBest], 0);
    EXPECT_EQ(record()[3], coins);
    EXPECT_EQ(soundCount("sound/sfxCorrect.mp3"), 0);
}
