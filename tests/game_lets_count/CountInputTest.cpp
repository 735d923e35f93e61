// The calculator: digits, Delete, Clear, Enter and the nine slots of the input.

#include "CountFixture.h"

using namespace count_test;

// Digits fill slots from the left, and the label shows them as typed while the value drops leading
// zeros: "05" is shown as 05 but read as 5.
TEST_F(CountTest, KeysBuildTheNumberShownAndRead) {
    struct Case {
        const char* keys;  // digits, D Delete, C Clear
        const char* shown;
        int value;
        int digitCount;
    };
    const Case cases[] = {
        {"", "0", 0, 0},
        {"7", "7", 7, 1},
        {"05", "05", 5, 2},
        {"42D", "4", 4, 1},
        {"4D", "0", 0, 0},  // one digit deleted: back to 0
        {"D", "0", 0, 0},   // Delete on nothing only clears
        {"DD7", "7", 7, 1},
        {"123C", "0", 0, 0},
        {"123456789", "123456789", 123456789, 9},
        {"1234567890", "123456789", 123456789, 9},  // the tenth digit is refused
        {"99999999999", "999999999", 999999999, 9},
        {"1234567890D", "12345678", 12345678, 8},
        {"1234567890C5", "5", 5, 1},  // Clear still works after a refused digit
    };
    started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // One game serves all the cases, so the input left by the case before has to be cleared
        // first.
        game->pressKey(sceneGame_3::kKeyClear);
        for (const char* k = c.keys; *k; ++k)
            game->pressKey(*k == 'D' ? sceneGame_3::kKeyDelete : *k == 'C' ? sceneGame_3::kKeyClear : *k - '0');
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(game->inputValue(), c.value);
        EXPECT_EQ(game->digitCount, c.digitCount);
        // Unused slots hold -1, except that the first holds 0 when nothing is typed. After "42D"
        // slot 0 keeps 4 and the rest are -1; after "4D" slot 0 is back to 0.
        for (int i = c.digitCount; i < sceneGame_3::kDigitSlots; ++i) EXPECT_EQ(game->digits[i], i == 0 ? 0 : -1) << i;
    }
}

TEST_F(CountTest, EachKeyHasItsSoundAndARefusedDigitSoundsWrong) {
    started();
    type("12345678");
    // The eight typed digits have already made sounds, so the checks count from here. The ninth
    // digit still clicks, while the tenth finds no slot and plays the wrong sound instead.
    const int clicks = soundCount("sound/sfxCalculator.mp3");
    game->pressKey(9);
    EXPECT_EQ(soundCount("sound/sfxCalculator.mp3"), clicks + 1);
    game->pressKey(1);
    EXPECT_EQ(soundCount("sound/sfxCalculator.mp3"), clicks + 1);
    EXPECT_EQ(soundCount("sound/sfxWrong.mp3"), 1);
    game->pressKey(sceneGame_3::kKeyDelete);
    EXPECT_EQ(soundCount("sound/sfxDelete.mp3"), 1);
}

TEST_F(CountTest, TheKeypadAnswersTouchesOnlyInPlay) {
    open();
    // The same spot gives a 1 further down, so the tap misses here because of the instruction
    // screen and not because of its position.
    tapAt(*game, {129, 78});  // the 1 key under the instruction screen
    EXPECT_EQ(shown(), "0");
    tapAt(*game, {240, 243});
    tapAt(*game, {129, 78});
    tapAt(*game, {202, 126});
    EXPECT_EQ(shown(), "15");
    tapAt(*game, {275, 30});  // Delete
    EXPECT_EQ(shown(), "1");
    tapAt(*game, {348, 151});  // Clear
    EXPECT_EQ(shown(), "0");

    game->keyBackClicked();  // paused: keys do nothing
    tapAt(*game, {129, 78});
    EXPECT_EQ(shown(), "0");
    // The second press of the back key resumes play. The input was still empty, so the two taps
    // show 09, with the zero kept as a typed digit.
    game->keyBackClicked();
    tapAt(*game, {166, 30});
    tapAt(*game, {275, 174});
    EXPECT_EQ(shown(), "09");
}

TEST_F(CountTest, EnterPopsEveryBubbleWithTheAnswer) {
    started();
    game->created = 7;
    // The references keep the bubbles alive after the game and the stage have let go of them; the
    // checks at the end still read them.
    engine::RefPtr<equation> a = bubble(6);
    engine::RefPtr<equation> b = bubble(6);
    engine::RefPtr<equation> c = bubble(5);
    type("6");
    game->pressKey(sceneGame_3::kKeyEnter);
    EXPECT_TRUE(a->solved);
    EXPECT_TRUE(b->solved);
    EXPECT_FALSE(c->solved);
    // Each popped bubble is worth 2 x created, so two bubbles at 7 give 28. The correct sound
    // plays once for the whole answer, not per bubble.
    EXPECT_EQ(game->score, 2 * 2 * 7);
    EXPECT_EQ(soundCount("sound/sfxCorrect.mp3"), 1);
    EXPECT_EQ(shown(), "0");

    // Solved bubbles stay in the list until they have burst, so Enter has to skip them: the same
    // answer now counts as wrong and the score stays at 28.
    type("6");  // the popped ones do not count again
    game->pressKey(sceneGame_3::kKeyEnter);
    EXPECT_EQ(game->score, 28);
    EXPECT_EQ(soundCount("sound/sfxWrong.mp3"), 1);
    EXPECT_EQ(shown(), "0");

    seconds(1.1f);  // the popped bubbles burst and leave
    auto listed = [&](const engine::RefPtr<equation>& e) {
        for (const auto& live : game->equations)
            if (live.get() == e.get()) return true;
        return false;
    };
    EXPECT_FALSE(listed(a));
    EXPECT_FALSE(listed(b));
    EXPECT_TRUE(listed(c));
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(CountTest, AnEmptyInputSubmitsZero) {
    started();
    // The bubble shows 4 - 4, so its answer is 0, which is also what an input without digits reads
    // as. With created at 3 it is worth 2 x 3 = 6.
    equation* e = equation::create(game, 4, 4, 0, 2);
    game->equations.push_back(e);
    game->stage->addChild(e, 11);
    game->created = 3;
    game->pressKey(sceneGame_3::kKeyEnter);
    EXPECT_TRUE(e->solved);
    EXPECT_EQ(game->score, 6);
}
