// The choir game played by touches: set-up, the playback and the player's turn, the sequence growing
// round by round, the wrong singer ending the game once with its rewards, and taps that must not
// count (during the playback, in a singer's pose, before and after the end, under a pause).

#include "ChoirGameFixture.h"

#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "game/stage/pomelin.h"

#include <vector>

using namespace choir_test;
using choirRules::chickenSinger;
using choirRules::dogSinger;
using choirRules::petSinger;
using choirRules::pigSinger;

namespace {

// Looks at direct children only and needs the exact text, so a label nested deeper is not found.
bool showsLabel(const engine::Node* parent, const std::string& text) {
    for (const engine::Node* child : parent->getChildren())
        if (auto* label = dynamic_cast<const engine::LabelBMFont*>(child); label && label->getString() == text)
            return true;
    return false;
}

// Counts sprites by the start of their image path (rfind at position 0 is a prefix test), so any
// picture of a note counts.
int notesShown(const engine::Node* screen) {
    int n = 0;
    for (const engine::Node* child : screen->getChildren())
        if (auto* s = dynamic_cast<const engine::Sprite*>(child);
            s && s->imagePath().rfind("game_asset/choir_not", 0) == 0)
            ++n;
    return n;
}

}  // namespace

TEST_F(ChoirGameTest, SetUpPlacesTheChoirAndWaitsForTheStart) {
    sceneGame_12* game = open();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(engine::AudioEngine::getInstance()->wasStarted("sound/musicSomewhereSunny.mp3"));
    EXPECT_TRUE(game->instructionShown);
    EXPECT_FLOAT_EQ(game->coinRate, 0.8f);
    EXPECT_EQ(game->scoreLabel->getString(), "Score : 0");
    EXPECT_EQ(game->scoreShadow->getOpacity(), 68);
    EXPECT_EQ(game->scoreShadow->getAnchorPoint(), engine::Vec2(0, 0.5f));

    ASSERT_NE(game->petFigure, nullptr);
    EXPECT_EQ(game->petFigure->getPosition(), engine::Vec2(111.5f, 406));
    EXPECT_FLOAT_EQ(game->petFigure->getScale(), 0.85f);
    ASSERT_NE(game->petFigure->handLeft, nullptr);
    EXPECT_GT(game->petFigure->handLeft->numberOfRunningActions(), 0u);  // swinging
    EXPECT_EQ(game->pigHead->getPosition(), engine::Vec2(367.5f, 500));
    EXPECT_EQ(game->pigEyes->getParent(), game->pigHead.get());
    EXPECT_EQ(game->chickenEyes->getParent(), game->chickenHead.get());
    EXPECT_EQ(game->dogHead->getPositionY(), 181);  // the dog's idle state
    EXPECT_EQ(game->dogMouth->getPositionY(), 190);
    EXPECT_EQ(game->dogOpenMouth, nullptr);
    ASSERT_NE(game->gameScreen->getChildByTag(sceneGame_12::kCloudTag), nullptr);
    EXPECT_LT(game->gameScreen->getChildByTag(sceneGame_12::kCloudTag)->getPositionX(), 0);
    // Singers are numbered from 1, as are the entries of singerReady and choirSequence that are
    // used here.
    for (int s = 1; s <= 4; ++s) {
        EXPECT_TRUE(game->singerReady[s]);
    }

    // Under the instruction nothing sings, and no playback starts by itself.
    for (int s = 1; s <= 4; ++s) tapSinger(*game, s);
    // Four seconds is well past the 1.8 s after which a started game sings, so silence here means
    // that no round has begun.
    seconds(4);
    EXPECT_EQ(singerSounds(), 0);
    EXPECT_EQ(game->choirLength, 0);
}

// Follows one round along its timeline: a silent lead-in, the song and its pose, the wait for the
// turn, the player's tap and the start of the next round. The steps share one running clock, so
// changing one wait shifts all the later checks.
TEST_F(ChoirGameTest, TheChoirSingsTheRoundThenThePlayerRepeatsIt) {
    sceneGame_12* game = start();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->gameRunning);
    EXPECT_EQ(game->choirLength, 1);
    const int first = game->choirSequence[1];
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 4);

    // The two waits bracket the first song: still silent at 1.7 s, sung by 1.85 s.
    seconds(1.7f);
    EXPECT_EQ(singerSounds(), 0);
    seconds(0.15f);  // 1.8 s after the start: the first singer
    EXPECT_EQ(soundCount(soundOf(first)), 1);
    EXPECT_EQ(notesShown(game->gameScreen), 1);
    EXPECT_FALSE(game->singerReady[first]);
    EXPECT_FALSE(game->gameRunning);
    // Long enough for the half-second pose to end, yet short of the player's turn, which the next
    // tap relies on.
    seconds(0.7f);
    EXPECT_TRUE(game->singerReady[first]);
    EXPECT_EQ(notesShown(game->gameScreen), 0);

    // A tap while the choir is still on is not the player's: no song, no judgement.
    tapSinger(*game, otherSinger(first));
    EXPECT_EQ(singerSounds(), 1);
    EXPECT_FALSE(game->gameEnded);

    ASSERT_TRUE(waitForTurn(*game));
    tapSinger(*game, first);
    EXPECT_EQ(soundCount(soundOf(first)), 2);
    EXPECT_EQ(game->score, 1);
    EXPECT_EQ(game->scoreLabel->getString(), "Score : 1");
    EXPECT_EQ(game->scoreShadow->getString(), "Score : 1");
    // The last right tap closes the round within the touch itself: score, labels, the longer
    // sequence and the closed turn are all checked before another frame runs. Only the sound of
    // success comes later.
    EXPECT_EQ(game->choirLength, 2);
    EXPECT_FALSE(game->gameRunning);  // the next playback
    EXPECT_EQ(soundCount("sound/sfxCorrect3.mp3"), 0);
    seconds(0.55f);
    EXPECT_EQ(soundCount("sound/sfxCorrect3.mp3"), 1);
}

TEST_F(ChoirGameTest, EachRoundAddsOneSingerAndKeepsTheRest) {
    sceneGame_12* game = start();
    ASSERT_NE(game, nullptr);
    std::vector<int> before;
    for (int round = 1; round <= 4; ++round) {
        ASSERT_EQ(game->choirLength, round);
        // Entry 0 is not part of the song, so the comparison starts at 1. In the first round
        // before is empty and nothing is compared.
        for (std::size_t i = 1; i < before.size(); ++i) {
            EXPECT_EQ(game->choirSequence[i], before[i]);
        }
        before = game->choirSequence;
        // Taken before the playback has sung, so the difference below counts the choir's songs
        // alone: in round 3 it must be 3. The player's own taps come after that check.
        const int sung = singerSounds();
        ASSERT_TRUE(waitForTurn(*game));
        EXPECT_EQ(singerSounds() - sung, round);  // the whole sequence was sung, each singer each time
        repeatSequence(*game);
        EXPECT_EQ(game->score, round);
    }
    EXPECT_FALSE(game->gameEnded);
}

TEST_F(ChoirGameTest, TheSameSingerTwiceSingsTwiceButAQuickDoubleTapCountsOnce) {
    sceneGame_12* game = start();
    ASSERT_NE(game, nullptr);
    // Replaced before the first song is due, so the playback sings this sequence. The leading 0
    // fills the unused entry.
    game->choirSequence = {0, pigSinger, pigSinger};  // the first round, set to one singer twice
    game->choirLength = 2;
    ASSERT_TRUE(waitForTurn(*game));
    EXPECT_EQ(soundCount("sound/sfxBabi.mp3"), 2);

    tapSinger(*game, pigSinger);
    // Six frames are about 0.1 s, well inside the half-second pose.
    frames(6);
    tapSinger(*game, pigSinger);  // still in its pose: ignored
    // Two songs from the playback and one from the first tap; the second tap adds none.
    EXPECT_EQ(soundCount("sound/sfxBabi.mp3"), 3);
    // The next place to be judged is the second, so the ignored tap was neither taken as the
    // second pig nor as a mistake.
    EXPECT_EQ(game->inputIndex, 2);
    EXPECT_EQ(game->score, 0);
    seconds(0.5f);
    tapSinger(*game, pigSinger);
    EXPECT_EQ(game->score, 1);
}

// A round has roundsWon + 1 singers, so {2, 2} goes wrong on the third and last singer of round
// three, {2, 0} on its first, and {0, 0} on the very first tap of the game.
TEST_F(ChoirGameTest, TheFirstWrongSingerEndsTheGameOnceASecondLater) {
    const struct {
        int roundsWon;
        int rightTapsFirst;  // of the round that goes wrong
    } cases[] = {{0, 0}, {2, 0}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roundsWon * 10 + c.rightTapsFirst);
        // Sound counts start from zero in each case; otherwise the single wrong-singer sound
        // expected below would add up over the cases.
        engine::AudioEngine::resetInstance();
        // A stored best of 1 tests both outcomes: no round won must leave it at 1, two rounds won
        // must raise it to 2.
        record()[kBest] = 1;
        sceneGame_12* game = start();
        ASSERT_NE(game, nullptr);
        for (int r = 0; r < c.roundsWon; ++r) repeatSequence(*game);
        ASSERT_TRUE(waitForTurn(*game));
        for (int i = 1; i <= c.rightTapsFirst; ++i) {
            tapSinger(*game, game->choirSequence[i]);
            seconds(0.55f);
        }
        tapSinger(*game, otherSinger(game->choirSequence[c.rightTapsFirst + 1]));
        // The wrong tap closes the turn at once, but gameEnded follows only a second later. Code
        // that must stay quiet in between cannot rely on gameEnded alone.
        EXPECT_FALSE(game->gameRunning);
        EXPECT_FALSE(game->gameEnded);
        const int sung = singerSounds();
        // Longer than a pose, so the taps below are refused because the game is ending and not
        // because a singer is busy. With the 0.5 s that follow, 1.1 s have passed and the end has
        // come.
        seconds(0.6f);
        for (int s = 1; s <= 4; ++s) tapSinger(*game, s);  // the second before the end takes no taps
        EXPECT_EQ(singerSounds(), sung);
        seconds(0.5f);
        EXPECT_TRUE(game->gameEnded);
        EXPECT_EQ(game->score, c.roundsWon);
        EXPECT_TRUE(showsLabel(game->stage, kEndText));
        EXPECT_EQ(soundCount("sound/sfxWrongPacifier.mp3"), 1);
        EXPECT_EQ(record()[kBest], c.roundsWon > 1 ? c.roundsWon : 1);
        // The fraction is cut off: two rounds give 1.6, so 1 coin.
        EXPECT_EQ(record()[recordSlot::coins], static_cast<int>(c.roundsWon * 0.8f));

        // After the end: no taps, no second end.
        const int coins = record()[recordSlot::coins];
        for (int s = 1; s <= 4; ++s) tapSinger(*game, s);
        // Called directly to show that a second call after the end neither plays the sound nor
        // pays again.
        game->onGameOver();
        seconds(2);
        EXPECT_EQ(singerSounds(), sung);
        EXPECT_EQ(soundCount("sound/sfxWrongPacifier.mp3"), 1);
        EXPECT_EQ(record()[recordSlot::coins], coins);
        // The record outlives the scene, so the coins are cleared for the next case's exact count.
        record()[recordSlot::coins] = 0;
    }
}

TEST_F(ChoirGameTest, ScoreSevenEarnsTheFirstTierAndItsExperience) {
    sceneGame_12* game = start();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(waitForTurn(*game));
    game->score = 7;  // as if seven rounds went well
    tapSinger(*game, otherSinger(game->choirSequence[1]));
    // Just past the second between the wrong tap and the end. The tier slot then reads 1, earned
    // but not yet paid; it turns to 2 when the popup adds its 50 coins.
    seconds(1.1f);
    ASSERT_TRUE(game->gameEnded);
    EXPECT_EQ(record()[kBest], 7);
    EXPECT_EQ(record()[kFirstTier], 1);
    EXPECT_EQ(record()[kFirstTier + 1], 0);
    EXPECT_EQ(record()[recordSlot::playerExp], 2);  // int(7 / 18 x 6)
    EXPECT_EQ(record()[recordSlot::coins], 5);      // int(7 x 0.8)
    seconds(1.1f);                                  // the popup pays the tier
    EXPECT_EQ(record()[kFirstTier], 2);
    EXPECT_EQ(record()[recordSlot::coins], 5 + 50);
}

TEST_F(ChoirGameTest, EverySingerSingsWithItsPoseAndIsReadyAgainHalfASecondLater) {
    sceneGame_12* game = open();  // no playback of its own in the way
    ASSERT_NE(game, nullptr);
    // Taken before any song, as the rest height that the pose is measured from and must return to.
    const float headRest = game->petFigure->head->getPositionY();
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        game->touchAnimals(s);  // as the playback sings it: not judged
        EXPECT_EQ(soundCount(soundOf(s)), 1);
        EXPECT_FALSE(game->singerReady[s]);
        game->touchAnimals(s);
        EXPECT_EQ(soundCount(soundOf(s)), 1);  // no second song in the pose
        // Eight frames, about 0.13 s, land inside the pose, where the changed pictures and sizes
        // can be seen.
        frames(8);
        switch (s) {
        case petSinger:
            EXPECT_EQ(game->petFigure->mouthState, 2);
            EXPECT_FLOAT_EQ(game->petFigure->head->getPositionY(), headRest + 6);
            break;
        case pigSinger:
            EXPECT_EQ(image(game->pigEyes), "game_asset/choir_mata-babi2.png");
            EXPECT_FLOAT_EQ(game->pigHead->getScaleY(), 1.07f);
            break;
        case dogSinger:
            // The dog's open mouth exists only during the pose, while the usual mouth stays in
            // place at opacity 0. The pointer is null at rest, so it must be checked before its
            // image is read.
            ASSERT_NE(game->dogOpenMouth, nullptr);
            EXPECT_EQ(image(game->dogOpenMouth), "game_asset/choir_anjing-mulut3.png");
            EXPECT_EQ(game->dogMouth->getOpacity(), 0);
            EXPECT_FLOAT_EQ(game->dogHead->getPositionY(), 188);
            break;
        case chickenSinger:
            EXPECT_EQ(image(game->chickenMouth), "game_asset/choir_mulutayam2.png");
            EXPECT_FLOAT_EQ(game->chickenHead->getScaleY(), 1.06f);
            break;
        }
        // With the eight frames this makes about 0.58 s, past the end of the pose. The rest state
        // of the whole choir is then checked after each song, so a singer left in its pose shows
        // up at once.
        seconds(0.45f);
        EXPECT_TRUE(game->singerReady[s]);
        EXPECT_FALSE(game->gameEnded);
        EXPECT_EQ(game->petFigure->mouthState, 1);
        EXPECT_FLOAT_EQ(game->petFigure->head->getPositionY(), headRest);
        EXPECT_EQ(image(game->pigEyes), "game_asset/choir_mata-babi1.png");
        EXPECT_FLOAT_EQ(game->pigHead->getScaleY(), 1.0f);
        EXPECT_EQ(game->dogOpenMouth, nullptr);
        EXPECT_EQ(game->dogMouth->getOpacity(), 255);
        EXPECT_EQ(image(game->chickenMouth), "game_asset/choir_mulutayam1.png");
        EXPECT_FLOAT_EQ(game->chickenHead->getScaleY(), 1.0f);
        EXPECT_GT(game->petFigure->handLeft->numberOfRunningActions(), 0u);
    }
}

// Every phase is paused both by the button and by the back key. After the resume each phase must
// go on as if no time had passed: the playback sings on, the turn takes taps, and a pending end
// still comes.
TEST_F(ChoirGameTest, APauseInAnyPhaseResumesIntoThatPhaseWhicheverWayItEnds) {
    enum class Phase { playback, turn, beforeEnd };
    enum class Way { button, backKey };
    const struct {
        Phase phase;
        Way pause, resume;
    } cases[] = {
        {Phase::playback, Way::button, Way::button},    {Phase::playback, Way::button, Way::backKey},
        {Phase::playback, Way::backKey, Way::backKey},  {Phase::turn, Way::button, Way::backKey},
        {Phase::turn, Way::backKey, Way::button},       {Phase::beforeEnd, Way::button, Way::backKey},
        {Phase::beforeEnd, Way::backKey, Way::backKey},
    };
    for (const auto& c : cases) {
        // The digits name the failing case: turn, back key, button gives 10 + 2 + 0 = 12.
        SCOPED_TRACE(static_cast<int>(c.phase) * 10 + static_cast<int>(c.pause) * 2 + static_cast<int>(c.resume));
        engine::AudioEngine::resetInstance();
        sceneGame_12* game = start();
        ASSERT_NE(game, nullptr);
        repeatSequence(*game);  // two singers in the second round
        ASSERT_EQ(game->choirLength, 2);
        if (c.phase == Phase::playback) {
            seconds(1.85f);  // the first of the two has sung
            ASSERT_EQ(game->playIndex, 2);
        } else {
            ASSERT_TRUE(waitForTurn(*game));
            // The wrong tap starts the second before the end, and the pause below falls inside it.
            if (c.phase == Phase::beforeEnd) tapSinger(*game, otherSinger(game->choirSequence[1]));
        }
        // Pausing clears gameRunning in every phase, so the value from before must be kept to
        // judge the resume. It is true only in the player's turn.
        const bool runningBefore = game->gameRunning;
        const int playIndex = game->playIndex;
        const int sung = singerSounds();

        c.pause == Way::button ? pressPause(*game) : backKey();
        EXPECT_FALSE(game->gameRunning);
        for (int s = 1; s <= 4; ++s) tapSinger(*game, s);
        // Three seconds would outlast the one-second wait for the end, so a timer that ran on
        // under the pause would show as gameEnded.
        seconds(3);
        EXPECT_EQ(game->playIndex, playIndex);  // the playback stands
        EXPECT_EQ(singerSounds(), sung);
        EXPECT_FALSE(game->gameEnded);
        EXPECT_FALSE(game->gameRunning);

        c.resume == Way::button ? pressResume(*game) : backKey();
        // A resume must not simply set gameRunning: in the playback or before the end that would
        // open the turn and let taps be judged.
        EXPECT_EQ(game->gameRunning, runningBefore);
        switch (c.phase) {
        case Phase::playback: {
            // Taps during the rest of the playback are still not the player's.
            tapSinger(*game, otherSinger(game->choirSequence[1]));
            EXPECT_FALSE(game->gameEnded);
            ASSERT_TRUE(waitForTurn(*game));
            repeatSequence(*game);
            EXPECT_EQ(game->score, 2);
            break;
        }
        case Phase::turn:
            repeatSequence(*game);
            EXPECT_EQ(game->score, 2);
            break;
        case Phase::beforeEnd:
            // Even the right singer is refused now. The mistake stands, the end arrives once the
            // rest of its second has run, and the score keeps the one round won.
            tapSinger(*game, game->choirSequence[1]);
            EXPECT_EQ(singerSounds(), sung);
            seconds(1.1f);
            EXPECT_TRUE(game->gameEnded);
            EXPECT_EQ(game->score, 1);
            break;
        }
    }
}
