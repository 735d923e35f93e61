// The pillow game played by touches: set-up, clearing stacks press by press, wrong presses, quick
// presses in one frame, the 60 s end with its rewards, and the buttons coming back after every kind
// of resume.

#include "PillowGameFixture.h"

#include "engine/actions/Actions.h"
#include "engine/label/LabelBMFont.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "game/stage/pomelin.h"

#include <cmath>

using namespace pillow_test;

namespace {

// Looks at the direct children alone and wants the whole text, so the caller must name the exact
// parent: the stage for the end messages, the gameScreen for the clock. A label nested deeper is
// not found.
bool showsLabel(const engine::Node* parent, const std::string& text) {
    for (const engine::Node* child : parent->getChildren())
        if (auto* label = dynamic_cast<const engine::LabelBMFont*>(child); label && label->getString() == text)
            return true;
    return false;
}

const engine::Sprite* sprite(const engine::Node* node) { return dynamic_cast<const engine::Sprite*>(node); }

}  // namespace

TEST_F(PillowGameTest, SetUpShowsTwoStacksTheirShadowsAndHoldsTheButtons) {
    sceneGame_11* game = open(3);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(engine::AudioEngine::getInstance()->wasStarted("sound/musicWallpaper.mp3"));
    EXPECT_EQ(game->secondsLeft, 60);
    EXPECT_EQ(game->timerLabel->getString(), "01 : 00");
    EXPECT_FLOAT_EQ(game->coinRate, 0.01f);
    EXPECT_TRUE(game->higherIsBetter);

    // Three pillows, their pet and at least one item of the waiting stack make five; asserting it
    // first keeps the indexes up to 4 below inside the list.
    ASSERT_GE(game->stackList.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        const engine::Node* pillow = game->stackList[i];
        EXPECT_EQ(pillow->getTag(), 100 + i);
        EXPECT_EQ(pillow->getPosition(), engine::Vec2(235, 161.5f + 71 * i));
        EXPECT_EQ(image(sprite(pillow)), "game_asset/12_pillow.png");
    }
    auto* pet = dynamic_cast<pomelin*>(game->stackList[3].get());
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getTag(), 999);
    // The pet's height counts the pillows under it: 103 + 71 x 3 = 316.
    EXPECT_EQ(pet->getPosition(), engine::Vec2(235, 103 + 71 * 3));
    EXPECT_FLOAT_EQ(pet->getScale(), 0.75f);
    EXPECT_NE(pet->head->getChildByTag(pomelin::kFaceOverlayTag), nullptr);  // its random face
    EXPECT_NE(pet->handLeft, nullptr);
    EXPECT_NE(pet->shoeRight, nullptr);
    EXPECT_EQ(game->stackList[4]->getPositionX(), 495);

    const engine::Node* front = game->gameScreen->getChildByTag(sceneGame_11::kFrontShadowTag);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(image(sprite(front)), "game_asset/12_pillowShadow.png");
    EXPECT_EQ(front->getPosition(), engine::Vec2(235, 133));
    const engine::Node* waiting = game->gameScreen->getChildByTag(sceneGame_11::kWaitingShadowTag);
    ASSERT_NE(waiting, nullptr);
    // The waiting stack is random and may have no pillow at all. Its first item is then the pet,
    // and the shadow expected is read off that item instead of being fixed here.
    const bool waitingOnFloor = pillowRules::isPet(game->stackList[4]->getTag());
    EXPECT_EQ(image(sprite(waiting)),
              waitingOnFloor ? "game_asset/12_babyShadow.png" : "game_asset/12_pillowShadow.png");
    EXPECT_EQ(waiting->getPositionX(), 495);

    // Under the instruction screen the buttons take nothing and the clock stands.
    EXPECT_FALSE(game->buttonMenu->isEnabled());
    pressPillow(*game);
    seconds(3);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->secondsLeft, 60);
    EXPECT_EQ(frontPillows(*game), 3);

    tap(*game, {240, 243});
    EXPECT_TRUE(game->gameRunning);
    EXPECT_TRUE(game->buttonMenu->isEnabled());
}

TEST_F(PillowGameTest, AStackIsClearedPillowByPillowThenThePetLeavesAndTheNextSlidesIn) {
    // No pillows, a few and ten. Each size must be one the scene can draw, because
    // seedForFirstStack keeps trying seeds until the first draw matches.
    for (int pillows : {0, 3, 10}) {
        SCOPED_TRACE(pillows);
        engine::AudioEngine::resetInstance();
        sceneGame_11* game = play(pillows);
        ASSERT_NE(game, nullptr);
        // The reference keeps the pet alive after the game takes it off the screen, so its parent
        // can still be read at the end of the round.
        engine::RefPtr<engine::Node> pet = game->stackList[pillows];
        const engine::Node* nextBottom = game->stackList[pillows + 1];
        // Counts the waiting stack's pillows from just behind the front pet up to its own pet.
        // With 3 pillows in front, index 3 is the front pet and counting starts at 4.
        const int nextPillows = [&] {
            int n = 0;
            while (!pillowRules::isPet(game->stackList[pillows + 1 + n]->getTag())) ++n;
            return n;
        }();

        for (int i = 0; i < pillows; ++i) {
            pressPillow(*game);
            // Each pull gets time to finish, so the pet's place can be checked at rest after the
            // last one. Ten pillows lower it by 71 each, from 813 to 103.
            seconds(0.3f);
            EXPECT_EQ(game->score, 10 * (i + 1));
        }
        EXPECT_EQ(pet->getPosition(), engine::Vec2(235, 103));  // on the floor now
        EXPECT_EQ(image(sprite(game->gameScreen->getChildByTag(700))), "game_asset/12_babyShadow.png");
        EXPECT_EQ(soundCount("sound/sfxMovePillow.mp3"), pillows);

        pressBaby(*game);
        EXPECT_EQ(game->score, 10 * pillows + 30);
        EXPECT_EQ(soundCount("sound/sfxCorrect2.mp3"), 1);
        seconds(0.5f);
        EXPECT_EQ(pet->getParent(), nullptr);  // slid off and removed
        EXPECT_EQ(game->stackList.front().get(), nextBottom);
        EXPECT_EQ(nextBottom->getPositionX(), 235);
        EXPECT_EQ(frontPillows(*game), nextPillows);
        // After the shift the front stack fills indexes 0 to nextPillows, its pet last, so the
        // stack behind it starts at nextPillows + 1.
        EXPECT_EQ(game->stackList[nextPillows + 1]->getPositionX(), 495);  // the new waiting stack
        // A shadow left over from the cleared stack would make the count two, and the lookups by
        // tag below could then return the stale one.
        EXPECT_EQ(childrenTagged(game->gameScreen, 700), 1);
        EXPECT_EQ(childrenTagged(game->gameScreen, 701), 1);
        EXPECT_EQ(game->gameScreen->getChildByTag(700)->getPositionX(), 235);
        EXPECT_EQ(image(sprite(game->gameScreen->getChildByTag(700))),
                  nextPillows == 0 ? "game_asset/12_babyShadow.png" : "game_asset/12_pillowShadow.png");
        EXPECT_EQ(game->gameScreen->getChildByTag(701)->getPositionX(), 495);
        EXPECT_FALSE(game->gameEnded);
    }
}

TEST_F(PillowGameTest, AWrongPressEndsTheRoundAtOnceAndThePetTopples) {
    struct Case {
        int pillows;
        int rightPresses;  // pillows pulled first
        bool pressBabyButton;
        const char* text;
    };
    // The wrong press comes either on an untouched stack or after right ones. In the last case
    // three of four pillows are gone, so a pillow is still in front and the baby button is wrong;
    // in the second both are gone and the pet is in front.
    const Case cases[] = {
        {0, 0, false, "Wrong, you need to move the pomelin."},
        {2, 2, false, "Wrong, you need to move the pomelin."},
        {2, 0, true, "Wrong, you need to move the pillow."},
        {4, 3, true, "Wrong, you need to move the pillow."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::AudioEngine::resetInstance();
        record()[recordSlot::playerExp] = 0;
        sceneGame_11* game = play(c.pillows);
        ASSERT_NE(game, nullptr);
        engine::RefPtr<engine::Node> pet = game->stackList[c.pillows];
        for (int i = 0; i < c.rightPresses; ++i) pressPillow(*game);
        c.pressBabyButton ? pressBaby(*game) : pressPillow(*game);
        EXPECT_TRUE(game->gameEnded);
        EXPECT_EQ(game->score, 10 * c.rightPresses);
        EXPECT_TRUE(showsLabel(game->stage, c.text));
        EXPECT_EQ(soundCount("sound/sfxGorillaWrong.mp3"), 1);
        EXPECT_FALSE(game->buttonMenu->isEnabled());

        // Nothing after the end: no press, no second end from the clock in the same frame.
        const int exp = record()[recordSlot::playerExp];
        pressBaby(*game);
        pressPillow(*game);
        // Calls the clock's step by hand, as if its second fell in the same frame as the wrong
        // press. An ended round must ignore it, or the time's-up sound would play and the reward
        // be paid twice.
        game->loopTime(1);
        EXPECT_EQ(game->score, 10 * c.rightPresses);
        EXPECT_EQ(soundCount("sound/sfxGorillaWrong.mp3"), 1);
        EXPECT_EQ(soundCount("sound/sfxWrongPacifier.mp3"), 0);
        EXPECT_EQ(record()[recordSlot::playerExp], exp);
        seconds(0.3f);
        EXPECT_FLOAT_EQ(pet->getRotation(), -90);
    }
}

TEST_F(PillowGameTest, QuickPressesInOneFrameAreJudgedInOrder) {
    sceneGame_11* game = play(3);
    ASSERT_NE(game, nullptr);
    engine::Node* pet = game->stackList[3];
    const int nextPillows = [&] {
        int n = 0;
        while (!pillowRules::isPet(game->stackList[4 + n]->getTag())) ++n;
        return n;
    }();
    pressPillow(*game);
    pressPillow(*game);
    pressPillow(*game);
    EXPECT_EQ(game->stackList.front().get(), pet);  // judged already, though nothing has moved yet
    frames(3);
    pressBaby(*game);
    EXPECT_EQ(game->score, 60);
    // With the next stack cleared as quickly, the moves still add up to the right places.
    for (int i = 0; i < nextPillows; ++i) pressPillow(*game);
    seconds(0.5f);
    EXPECT_EQ(game->score, 60 + 10 * nextPillows);
    // A press judged against an outdated front item would have been wrong and ended the round, so
    // a game still going shows that each press met the right one.
    EXPECT_FALSE(game->gameEnded);
    ASSERT_TRUE(pillowRules::isPet(game->stackList.front()->getTag()));
    EXPECT_EQ(game->stackList.front()->getPosition(), engine::Vec2(235, 103));
}

TEST_F(PillowGameTest, SixtySecondsOfPlayEndOnceWithBestScoreCoinsAndTiers) {
    record()[kBest] = 100;
    sceneGame_11* game = play(2);
    ASSERT_NE(game, nullptr);
    clearFrontStack(*game);  // 50 points
    EXPECT_EQ(game->score, 50);
    // Raises the score to 2450, which lies past the tiers at 2000 and 2400 and short of the one at
    // 2800; the three tier checks below rest on that.
    game->score += 2400;  // as if the rest of the minute went as well
    seconds(10);
    // Ten seconds should leave about 50; 51 allows for a tick that falls just after the wait.
    EXPECT_LE(game->secondsLeft, 51);
    // The number needs no leading zero here, since about 50 seconds are left; below 10 this text
    // would no longer match the label.
    EXPECT_TRUE(showsLabel(game->gameScreen, "00 : " + std::to_string(game->secondsLeft)));
    // Together with the ten seconds before, 61 seconds pass, one more than the round has.
    seconds(51);
    EXPECT_TRUE(game->gameEnded);
    EXPECT_EQ(game->secondsLeft, 0);
    EXPECT_EQ(game->timerLabel->getString(), "00 : 00");
    EXPECT_TRUE(showsLabel(game->stage, "Time's UP !!"));
    EXPECT_EQ(soundCount("sound/sfxWrongPacifier.mp3"), 1);
    EXPECT_EQ(record()[kBest], 2450);
    EXPECT_EQ(record()[recordSlot::coins], 24);  // int(2450 x 0.01)
    EXPECT_EQ(record()[kFirstTier], 1);
    EXPECT_EQ(record()[kFirstTier + 1], 1);
    EXPECT_EQ(record()[kFirstTier + 2], 0);
    EXPECT_EQ(record()[recordSlot::playerExp], 4);  // int(2450 / 3350 x 6)
    EXPECT_EQ(record()[9], 100);

    pressBaby(*game);
    seconds(3);
    EXPECT_EQ(soundCount("sound/sfxWrongPacifier.mp3"), 1);
    EXPECT_EQ(soundCount("sound/sfxGorillaWrong.mp3"), 0);
    EXPECT_EQ(record()[kBest], 2450);
}

TEST_F(PillowGameTest, EveryResumeBringsTheButtonsBackWhicheverWayItComes) {
    enum class Way { button, backKey };
    const std::pair<Way, Way> paths[] = {
        {Way::button, Way::button},
        {Way::button, Way::backKey},  // the path that used to leave both buttons dead
        {Way::backKey, Way::button},
        {Way::backKey, Way::backKey},
    };
    for (const auto& [pauseWay, resumeWay] : paths) {
        // Numbers the paths 0 to 3, for example 2 for pausing with the back key and resuming with
        // the button.
        SCOPED_TRACE(static_cast<int>(pauseWay) * 2 + static_cast<int>(resumeWay));
        sceneGame_11* game = play(4);
        ASSERT_NE(game, nullptr);
        pressPillow(*game);
        EXPECT_EQ(game->score, 10);

        pauseWay == Way::button ? pressPause(*game) : backKey();
        EXPECT_FALSE(game->gameRunning);
        EXPECT_FALSE(game->buttonMenu->isEnabled());
        const int clock = game->secondsLeft;
        pressPillow(*game);
        seconds(3);
        EXPECT_EQ(game->score, 10);
        EXPECT_EQ(game->secondsLeft, clock);

        resumeWay == Way::button ? pressResume(*game) : backKey();
        EXPECT_TRUE(game->gameRunning);
        EXPECT_TRUE(game->buttonMenu->isEnabled());
        // A real touch after the resume: the score moves only if the menu takes presses again,
        // whatever its flag says.
        pressPillow(*game);
        EXPECT_EQ(game->score, 20);
        seconds(1.1f);
        EXPECT_LT(game->secondsLeft, clock);
        EXPECT_FALSE(game->gameEnded);
    }
}

TEST_F(PillowGameTest, AgainOnTheEndScreenStartsANewRound) {
    // With no pillows the pet is in front from the start, so one pillow press ends the round.
    sceneGame_11* game = play(0);
    ASSERT_NE(game, nullptr);
    pressPillow(*game);
    ASSERT_TRUE(game->gameEnded);
    seconds(1.2f);
    tap(*game, {240, 249});
    seconds(0.7f);
    engine::Scene* scene = director()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->getChildren().empty());
    auto* again = dynamic_cast<sceneGame_11*>(scene->getChildren().front());
    ASSERT_NE(again, nullptr);
    // The old layer is compared by address and not read, as the scene change may have destroyed
    // it.
    EXPECT_NE(again, game);
    EXPECT_TRUE(again->instructionShown);
}
