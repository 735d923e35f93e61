// The climb's data: the countdown text, the tiers and experience by score, the sides of the rocks,
// the gorilla's poses and the colour table.

#include "game/games/ze_da_zudizad/ClimbRules.h"

#include <gtest/gtest.h>

using namespace climbRules;

// Seconds are padded to two digits, so 9 reads "00 : 09", and a count below zero is shown as zero.
// The minutes part stays 00 even for a full minute: 60 gives "00 : 60".
TEST(ClimbRules, TheCountdownShowsTwoDigitsAndNeverGoesBelowZero) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {{60, "00 : 60"}, {59, "00 : 59"}, {10, "00 : 10"}, {9, "00 : 09"},
                          {1, "00 : 01"},  {0, "00 : 00"},  {-2, "00 : 00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(timerText(c.seconds), c.text) << c.seconds;
    }
}

// The rows sit on the tier thresholds 50, 60, 70, 80, 95 and 115, with 49, 69, 94 and 114 just
// below four of them. The experience matches score / 80 * 6 rounded down: 13 gives 0.975, so 0,
// and 14 gives 1.05, so 1. Tiers stop at six, while experience goes on growing, to 15 at 200.
TEST(ClimbRules, TiersAndExperienceByScore) {
    struct Case {
        int score, tiers, exp;
    };
    const Case cases[] = {{0, 0, 0},  {13, 0, 0}, {14, 0, 1}, {49, 0, 3}, {50, 1, 3},  {60, 2, 4},  {69, 2, 5},
                          {70, 3, 5}, {80, 4, 6}, {94, 4, 7}, {95, 5, 7}, {114, 5, 8}, {115, 6, 8}, {200, 6, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(tiersFor(c.score), c.tiers) << "score " << c.score;
        EXPECT_EQ(expFor(c.score), c.exp) << "score " << c.score;
    }
}

// Even places stand at x 160 and odd ones at 338, so the side depends on the index alone.
TEST(ClimbRules, RocksAlternateSidesByTheirPlaceInTheList) {
    const float xs[] = {160, 338, 160, 338, 160, 338, 160, 338};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rockX(i), xs[i]) << i;
    }
}

// The poses chain 0, 1, 20, 19, 20 and so on, swapping between 20 and 19 for the rest of the
// climb. Only the step from 1 to 20 has climbs set, so the body is raised once.
TEST(ClimbRules, TheGorillaPullsItselfUpOnceThenReachesHandOverHand) {
    struct Case {
        int from, to;
        bool climbs;
        const char* head;
    };
    const Case cases[] = {
        {0, 1, false, "game_asset/9_gorilla-head3.png"},   {1, 20, true, "game_asset/9_gorilla-head2.png"},
        {20, 19, false, "game_asset/9_gorilla-head3.png"}, {19, 20, false, "game_asset/9_gorilla-head2.png"},
        {7, 1, false, "game_asset/9_gorilla-head3.png"},  // an unknown pose starts from the foot
    };
    for (const Case& c : cases) {
        const Pose& p = poseAfter(c.from);
        EXPECT_EQ(p.next, c.to) << c.from;
        EXPECT_EQ(p.climbs, c.climbs) << c.from;
        EXPECT_STREQ(p.head, c.head) << c.from;
        // The left parts are required in every pose, while the right ones may be null, as they are
        // after pose 0.
        EXPECT_NE(p.leftHand, nullptr);
        EXPECT_NE(p.leftLeg, nullptr);
    }
    // The first reach moves only the left side; the others set both sides.
    EXPECT_EQ(poseAfter(0).rightHand, nullptr);
    EXPECT_STREQ(poseAfter(20).rightHand, "game_asset/9_gorilla-righthand1.png");
    EXPECT_STREQ(poseAfter(19).rightLeg, "game_asset/9_gorilla-right-leg2.png");
    EXPECT_STREQ(fallingPose().head, "game_asset/9_gorilla-head1.png");
}

// The four buttons stand 119 apart, and the fixture taps at buttonX, so these numbers also decide
// where its presses land. Colour 0 falls back to the entry of colour 1.
TEST(ClimbRules, ColoursKeepTheirTintsAndButtons) {
    struct Case {
        int c;
        engine::Color3B tint;
        const char* button;
        float x;
    };
    const Case cases[] = {
        {1, {129, 198, 21}, "game_asset/9_butt-Green.png", 61.5f},
        {2, {63, 211, 255}, "game_asset/9_butt-Blue.png", 180.5f},
        {3, {247, 227, 0}, "game_asset/9_butt-Yellow.png", 299.5f},
        {4, {220, 3, 0}, "game_asset/9_butt-Red.png", 418.5f},
        {0, {129, 198, 21}, "game_asset/9_butt-Green.png", 61.5f},
    };
    for (const Case& c : cases) {
        const Colour& colourOf = colour(c.c);
        EXPECT_EQ(colourOf.tint.r, c.tint.r) << c.c;
        EXPECT_EQ(colourOf.tint.g, c.tint.g) << c.c;
        EXPECT_EQ(colourOf.tint.b, c.tint.b) << c.c;
        EXPECT_STREQ(colourOf.button, c.button);
        EXPECT_EQ(colourOf.buttonX, c.x);
    }
}
