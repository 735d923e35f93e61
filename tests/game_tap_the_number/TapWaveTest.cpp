// Dealing the waves and tapping the circles.

#include "TapFixture.h"

#include <set>

using namespace tap_test;

// The loop leans on clearWave leaving the next wave already dealt: the first assertion of every
// pass fails if the wave number has not moved on by exactly one.
TEST_F(TapTest, AWaveDealsDifferentNumbersSortedBiggestFirst) {
    started();
    for (int w = 1; w <= 17; ++w) {
        SCOPED_TRACE(w);
        ASSERT_EQ(game->wave, w);
        ASSERT_EQ(static_cast<int>(game->circles.size()), tapRules::circlesInWave(w));
        // The one extra button is the pause button, which must stay at index 0 ahead of the
        // circles.
        ASSERT_EQ(game->gameButtons.size(), game->circles.size() + 1);
        EXPECT_EQ(game->gameButtons[0].get(), game->pauseButton.get());
        std::set<int> numbers;
        // A sentinel above the first tag, so the first circle passes the less-than check. After
        // that tags must fall strictly, which rules out equal numbers as well as a wrong order.
        int previous = 1 << 30;
        for (const auto& circle : game->circles) {
            const int number = circle->getTag() - sceneGame_5::kCircleTagBase;
            EXPECT_GE(number, 0);
            EXPECT_LT(number, 499);  // the last number never shows
            EXPECT_LT(circle->getTag(), previous);
            previous = circle->getTag();
            numbers.insert(number);
            // A circle and its label are tied only by the number: the same value is added to one
            // tag base for the circle and to another for the label.
            auto* label = dynamic_cast<engine::LabelBMFont*>(
                game->gameScreen->getChildByTag(sceneGame_5::kLabelTagBase + number));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), std::to_string(number));
            EXPECT_EQ(label->getPosition(), circle->getPosition());
            EXPECT_FLOAT_EQ(circle->getRotation(), 90);
            EXPECT_GE(circle->getPositionX(), 120);
            EXPECT_LE(circle->getPositionX(), 375);
        }
        EXPECT_EQ(numbers.size(), game->circles.size());
        if (w <= 4) {  // room enough: no two circles overlap (the pulse over, at their own scale)
            seconds(0.45f);
            // Going through gameButtons rather than circles also checks the pause button against
            // every circle.
            for (std::size_t i = 0; i < game->gameButtons.size(); ++i)
                for (std::size_t j = i + 1; j < game->gameButtons.size(); ++j)
                    EXPECT_FALSE(
                        game->gameButtons[i]->boundingBox().intersectsRect(game->gameButtons[j]->boundingBox()));
        }
        clearWave();
    }
    EXPECT_TRUE(logged("done loop"));
}

TEST_F(TapTest, TheBiggestNumberScoresAndLeavesTheOthersCost) {
    started();
    ASSERT_EQ(game->circles.size(), 2u);
    // The references keep both sprites alive after the game drops them, so the parent of the big
    // one can still be read once it has faded. The deal is sorted, so index 0 holds the bigger
    // number.
    engine::RefPtr<engine::Sprite> big = game->circles[0];
    engine::RefPtr<engine::Sprite> small = game->circles[1];
    const int smallNumber = small->getTag() - sceneGame_5::kCircleTagBase;

    tapCircleAt(small);
    EXPECT_EQ(game->score, -5);
    EXPECT_EQ(game->scoreLabel->getString(), "-5");
    EXPECT_EQ(soundCount("sound/sfxFlop.mp3"), 1);
    EXPECT_TRUE(sadFace());
    EXPECT_EQ(game->circles.size(), 2u);  // it stays
    // 1.9 s and then 0.2 s put the two checks on either side of the two-second mark.
    seconds(1.9f);
    EXPECT_TRUE(sadFace());
    seconds(0.2f);
    EXPECT_FALSE(sadFace());  // two seconds

    // A right tap adds 10, so the score goes from -5 to 5 here and to 15 with the last circle.
    tapCircleAt(big);
    EXPECT_EQ(game->score, 5);
    EXPECT_TRUE(logged("true"));
    EXPECT_EQ(soundCount("sound/sfxCorrect.mp3"), 1);
    EXPECT_GE(game->pet->eyeState, 2);  // the pet pulls a face
    EXPECT_LE(game->pet->eyeState, 5);
    ASSERT_EQ(game->circles.size(), 1u);
    EXPECT_EQ(game->gameButtons.size(), 2u);
    tapCircleAt(big);  // fading: no longer a button
    EXPECT_EQ(game->score, 5);
    seconds(0.25f);
    EXPECT_EQ(big->getParent(), nullptr);

    tapCircleAt(small);
    EXPECT_EQ(game->score, 15);
    EXPECT_EQ(game->gameScreen->getChildByTag(sceneGame_5::kLabelTagBase + smallNumber) != nullptr, true);
    seconds(0.25f);
    // The next wave may already be dealt and may hold the same number again, so a label found
    // under this tag is accepted once the wave is 2.
    EXPECT_EQ(game->gameScreen->getChildByTag(sceneGame_5::kLabelTagBase + smallNumber) == nullptr || game->wave == 2,
              true);
    seconds(0.1f);
    EXPECT_EQ(game->wave, 2);
    EXPECT_EQ(game->circles.size(), 3u);
}

TEST_F(TapTest, ClearingWaveFiveDealsFiveCirclesOnANineSecondClock) {
    started();
    for (int w = 1; w <= 5; ++w) {
        EXPECT_EQ(game->timeLeft, 10) << w;
        clearWave();
    }
    EXPECT_EQ(game->wave, 6);
    EXPECT_EQ(game->circles.size(), 5u);
    EXPECT_EQ(game->timeLeft, 9);
    EXPECT_EQ(game->timeLabel->getString(), "9");
}

TEST_F(TapTest, AClearedWaveKeepsThePendingFaceRestore) {
    started();
    // In a wave of two sorted circles index 1 is the smaller number, so this tap is wrong.
    tapCircleAt(game->circles[1]);  // wrong
    EXPECT_TRUE(sadFace());
    seconds(0.5f);
    clearWave();  // the clock starts again well within the two seconds
    EXPECT_TRUE(sadFace());
    // The two explicit waits make 1.8 s; the time clearWave itself takes has to carry the total
    // past two seconds.
    seconds(1.3f);
    EXPECT_FALSE(sadFace());  // restored two seconds after the wrong tap all the same
}
