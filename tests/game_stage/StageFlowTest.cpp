// Instruction, pause and end screens, the score panel, best scores and the coin formula.

#include "StageFixture.h"
#include "TestMiniGame.h"

#include "engine/actions/Actions.h"

using namespace stage_test;

namespace {

// Plays a small game through its screens and checks the flags, buttons, labels and record slots
// after each step. Tests that need the whole flow start TestMiniGame, which comes up on the
// instruction screen, while tests of plain score and coin arithmetic use a bare stage. From there
// endInstruction starts play, showPause opens or closes the pause screen, and endGame settles best
// score and coins before the end screen fades in. The record is shared by all tests, so a test
// sets the slots it depends on before it reads results.
class FlowTest : public StageTest {
protected:
    TestMiniGame* startGame() {
        // These are static and outlive a test, so they are set again before the game is created.
        TestMiniGame::target = 3;
        TestMiniGame::expOnEnd = 0;
        game = run(TestMiniGame::create());
        return game;
    }
    // Points at the game started last; a second startGame replaces it, so pointers taken from the
    // earlier game must not be used afterwards.
    TestMiniGame* game = nullptr;
};

}  // namespace

TEST_F(FlowTest, TheInstructionScreenHoldsPlayAndShowsTheBest) {
    // Written before the game starts, because the instruction screen reads the best score while it
    // is being built.
    record()[recordSlot::bestScore] = 42;
    startGame();
    EXPECT_FALSE(game->gameRunning);
    EXPECT_TRUE(game->overlayMode);
    EXPECT_TRUE(game->instructionShown);
    engine::Node* stage = game->stage;
    ASSERT_NE(stage->getChildByTag(1000), nullptr);
    EXPECT_EQ(stage->getChildByTag(1000)->getOpacity(), 240);
    auto* title = dynamic_cast<engine::LabelBMFont*>(stage->getChildByTag(1001));
    auto* text = dynamic_cast<engine::LabelBMFont*>(stage->getChildByTag(1002));
    auto* best = dynamic_cast<engine::LabelBMFont*>(stage->getChildByTag(1005));
    ASSERT_TRUE(title && text && best);
    EXPECT_EQ(title->getString(), "Test Game");
    EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(text->getWidth(), 297);
    EXPECT_EQ(best->getString(), "42 taps");
    EXPECT_FLOAT_EQ(best->getScale(), 1.2f);
    EXPECT_EQ(stage->getChildByTag(1006)->getOpacity(), 33);
    // The order in the list is checked along with the count: back first, then start.
    ASSERT_EQ(game->overlayButtons.size(), 2u);
    EXPECT_EQ(game->overlayButtons[0].get(), game->backButton.get());
    EXPECT_EQ(game->overlayButtons[1].get(), game->startButton.get());

    // Content of the stage stands still under the instruction screen.
    engine::Sprite* mover = game->addSprite("ui/menuBack.png", 10, 10, 5);
    mover->runAction(engine::MoveBy::create(1, {100, 0}));
    game->pauseAll();  // as the set-up ends with the instruction screen
    seconds(0.5f);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 10);

    // tapAt turns the design point into a window point and sends a touch down and up, so this runs
    // the whole path from the dispatcher to the button.
    tapAt(*game, {240, 243});  // the start button
    EXPECT_TRUE(game->gameRunning);
    EXPECT_FALSE(game->overlayMode);
    EXPECT_FALSE(game->instructionShown);
    EXPECT_TRUE(game->overlayButtons.empty());
    EXPECT_EQ(game->startButton.get(), nullptr);
    EXPECT_EQ(game->backButton.get(), nullptr);
    // The tags are used again by later screens, so leftovers from this one would be found in place
    // of the new nodes.
    for (int t : {1000, 1001, 1002, 1005, 1006, 1007}) EXPECT_EQ(stage->getChildByTag(t), nullptr) << t;
    seconds(0.5f);
    EXPECT_GT(mover->getPositionX(), 10);
    EXPECT_EQ(soundCount("sound/sfxClick.mp3"), 1);
}

TEST_F(FlowTest, TheBackKeyOpensAndClosesThePauseScreen) {
    startGame();
    game->endInstruction();
    const int before = game->ticksPlayed;
    seconds(0.2f);
    EXPECT_GT(game->ticksPlayed, before);
    // The pause button serves as a moving node because it already stands on the stage, at x 53. It
    // is paused before a frame can run its action, so x must still be 53 afterwards.
    engine::Sprite* mover = game->pauseButton;
    mover->runAction(engine::MoveBy::create(0.2f, {100, 0}));

    game->keyBackClicked();
    EXPECT_FALSE(game->gameRunning);
    EXPECT_TRUE(game->overlayMode);
    engine::Node* shade = game->stage->getChildByTag(1000);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getOpacity(), 216);
    EXPECT_EQ(shade->getColor(), engine::colors::black);
    ASSERT_EQ(game->overlayButtons.size(), 3u);
    EXPECT_EQ(game->overlayButtons[0].get(), game->restartButton.get());
    EXPECT_EQ(game->overlayButtons[1].get(), game->resumeButton.get());
    EXPECT_EQ(game->overlayButtons[2].get(), game->quitButton.get());
    EXPECT_EQ(game->resumeButton->getPosition(), engine::Vec2(240, 488));

    // Nothing moves and nothing scores while paused: not the stage's content, not the scene's calls.
    const int paused = game->ticksPlayed;
    // A tap at this point scores during play, as the touch test below shows, so a score of 0
    // proves that the pause screen holds it back.
    tapAt(*game, {240, 600});
    seconds(0.5f);
    EXPECT_EQ(game->ticksPlayed, paused);
    EXPECT_EQ(game->score, 0);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 53);

    game->keyBackClicked();
    EXPECT_TRUE(game->gameRunning);
    EXPECT_FALSE(game->overlayMode);
    EXPECT_EQ(game->stage->getChildByTag(1000), nullptr);
    EXPECT_TRUE(game->overlayButtons.empty());
    EXPECT_EQ(game->resumeButton.get(), nullptr);
    seconds(0.5f);
    EXPECT_GT(game->ticksPlayed, paused);
    // One sound for opening and one for closing.
    EXPECT_EQ(soundCount("sound/sfxPause.mp3"), 2);
}

TEST_F(FlowTest, ThePauseAndResumeButtonsWorkByTouch) {
    startGame();
    tapAt(*game, {240, 243});
    tapAt(*game, {53, 750});  // pause
    ASSERT_NE(game->resumeButton.get(), nullptr);
    EXPECT_FALSE(game->gameRunning);
    tapAt(*game, {240, 488});  // resume
    EXPECT_TRUE(game->gameRunning);
    tapAt(*game, {240, 600});
    // The score is exactly 1, so the taps on the start, pause and resume buttons were not counted
    // as play.
    EXPECT_EQ(game->score, 1);
}

TEST_F(FlowTest, PauseIsIgnoredOnTheInstructionAndEndScreensAndWhileLocked) {
    startGame();
    // The key does nothing visible here but still plays its sound, the first of the three counted
    // at the end.
    game->keyBackClicked();
    EXPECT_TRUE(game->instructionShown);
    EXPECT_EQ(game->resumeButton.get(), nullptr);

    game->endInstruction();
    game->pauseLocked = true;
    game->showPause();
    EXPECT_TRUE(game->gameRunning);
    EXPECT_EQ(game->resumeButton.get(), nullptr);
    // Unlocked again so that the next refusal comes from the ended game and not from the lock.
    game->pauseLocked = false;

    game->endGame("over");
    game->showPause();
    EXPECT_FALSE(game->gameRunning);
    EXPECT_EQ(game->resumeButton.get(), nullptr);
    EXPECT_EQ(soundCount("sound/sfxPause.mp3"), 3);  // the sound plays every time
}

TEST_F(FlowTest, PausingBetweenTheLastMoveAndTheEndKeepsTheGameOutOfPlay) {
    startGame();
    game->endInstruction();
    // The game has stopped play and waits for its end screen.
    game->gameRunning = false;
    game->overlayMode = true;
    int endsFired = 0;
    game->scheduleOnce(
        "timerEnd", [&](float) { ++endsFired; }, 1.0f);

    game->showPause();
    ASSERT_NE(game->resumeButton.get(), nullptr);
    // Twice the delay of the timer, so it would have fired by now if the pause did not hold it.
    seconds(2);
    EXPECT_EQ(endsFired, 0);  // the pending end waits too

    // The same call closes the screen when it is open. It has to bring back the flags found on
    // opening; simply switching play on would let the player score after the last move.
    game->showPause();  // resume
    EXPECT_FALSE(game->gameRunning);
    EXPECT_TRUE(game->overlayMode);
    // 66 frames cover the one second that was still left, since none of it ran down during the
    // pause.
    seconds(1.1f);
    EXPECT_EQ(endsFired, 1);
}

TEST_F(FlowTest, AGameEndingUnderThePauseScreenShowsOnlyTheEndScreen) {
    startGame();
    game->endInstruction();
    game->showPause();
    game->endGame("over");
    // endGame has to clear the pause screen itself, because nobody closes it here. Its three
    // buttons would otherwise stay in the overlay list next to the two of the end screen.
    EXPECT_EQ(game->resumeButton.get(), nullptr);
    ASSERT_EQ(game->overlayButtons.size(), 2u);
    EXPECT_EQ(game->overlayButtons[0].get(), game->backButton.get());
    EXPECT_EQ(game->overlayButtons[1].get(), game->againButton.get());
    // The buttons of the end screen fade in for a second, and the hit test refuses them below
    // opacity 253.
    seconds(1.2f);
    EXPECT_EQ(game->getSprite({240, 249}), game->againButton.get());
}

TEST_F(FlowTest, TheScorePanelShowsBestAndScore) {
    record()[recordSlot::bestScore] = 77;
    startGame();
    game->score = 5;
    // Changing the score does not redraw the panel by itself in this test, so the label is
    // refreshed before it is read.
    game->editScore();
    auto* best = dynamic_cast<engine::LabelBMFont*>(game->stage->getChildByTag(92));
    auto* current = dynamic_cast<engine::LabelBMFont*>(game->stage->getChildByTag(93));
    ASSERT_TRUE(best && current);
    EXPECT_EQ(best->getString(), "77");
    EXPECT_EQ(current->getString(), "5");
    EXPECT_EQ(current->getZOrder(), 114);
    EXPECT_NE(labelWithText(game->stage, "BEST"), nullptr);
    EXPECT_NE(labelWithText(game->stage, "SCORE"), nullptr);
}

TEST_F(FlowTest, TheBestScoreFollowsTheGamesDirection) {
    // With higherIsBetter a larger score replaces the stored one; without it a smaller one does.
    // In that second direction a stored 0 or 1 means that there is no best yet, so 40 replaces 1
    // although it is larger.
    struct Case {
        const char* what;
        bool higher;
        int stored, score, best;
    };
    const Case cases[] = {
        {"higher, beaten", true, 10, 11, 11},      {"higher, equal", true, 10, 10, 10},
        {"higher, worse", true, 10, 3, 10},        {"lower, beaten", false, 30, 20, 20},
        {"lower, worse", false, 30, 40, 30},       {"lower, 1 is no best", false, 1, 40, 40},
        {"lower, 0 is no best", false, 0, 40, 40}, {"lower, equal", false, 30, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record()[recordSlot::bestScore] = c.stored;
        // A new stage for each case, since endGame works once per game and the gameEnded flag
        // would block the next case.
        BareStage* s = runBare();
        s->higherIsBetter = c.higher;
        s->score = c.score;
        s->endGame("end");
        EXPECT_EQ(record()[recordSlot::bestScore], c.best);
        EXPECT_NE(labelWithText(s->stage, std::to_string(c.best)), nullptr);
    }
}

TEST_F(FlowTest, CoinsComeFromTheScoreByTheGamesRate) {
    // With higherIsBetter the coins are score times rate, cut to a whole number: 499 x 0.018 =
    // 8.982 gives 8. Otherwise the product is taken from the base: 40 - 25 x 1.32 = 7, and 30 - 22
    // x 1.32 = 0.96 gives 0. The result never drops below 0, as in 30 - 25 x 1.32 = -3 or with a
    // score of -5.
    struct Case {
        bool higher;
        float base, rate;
        int score, coins;
    };
    const Case cases[] = {
        {true, 0, 0.004f, 2048, 8},
        {true, 0, 1.0f, 25, 25},
        {true, 0, 0.004f, 100, 0},
        {false, 30, 1.32f, 25, 0},
        {false, 30, 1.0f, 12, 18},
        {false, 50, 0.5f, 3, 48},
        {true, 0, 1.0f, -5, 0},
        // A whole product stays whole although the rate is no exact float; a fraction still truncates.
        {true, 0, 0.01f, 1200, 12},
        {true, 0, 0.018f, 500, 9},
        {true, 0, 0.018f, 499, 8},
        {true, 0, 0.018f, 1500, 27},
        {true, 0, 0.018f, 2500, 45},
        {true, 0, 0.018f, 3000, 54},
        {true, 0, 0.006f, 5500, 33},
        {true, 0, 0.018f, 1800, 32},
        {true, 0, 0.01f, 1999, 19},
        {false, 40, 1.32f, 25, 7},
        {false, 30, 1.32f, 22, 0},
        {false, 30, 1.32f, 15, 10},
        {false, 30, 1.32f, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        BareStage* s = runBare();
        s->higherIsBetter = c.higher;
        s->coinBase = c.base;
        s->coinRate = c.rate;
        s->score = c.score;
        // Starts above zero so that the check shows coins being added to the slot, not written
        // over it.
        record()[3] = 100;
        // The call both returns the coins and books them in slot 3, so it may run just once per
        // case.
        EXPECT_EQ(s->getCoinsGame(), c.coins);
        EXPECT_EQ(record()[3], 100 + c.coins);
    }
    BareStage* s = runBare();
    s->higherIsBetter = true;
    s->score = 1000;
    // This leaves room for 647 more, and the score of 1000 at the default rate of 1 would go past
    // the largest int.
    record()[3] = 2147483000;
    s->getCoinsGame();
    EXPECT_EQ(record()[3], 2147483647);  // the purse is full, not wrapped round
}

TEST_F(FlowTest, TheGameEndsOnceAndSavesItsRewards) {
    startGame();
    game->endInstruction();
    record()[9] = 20;
    // Emptied first so that the slot afterwards holds the coins of this game alone: score 7 at
    // rate 1 gives 7.
    record()[3] = 0;
    game->score = 7;
    game->endGame("All done");
    EXPECT_TRUE(game->gameEnded);
    EXPECT_FALSE(game->gameRunning);
    EXPECT_TRUE(game->overlayMode);
    EXPECT_EQ(record()[9], 100);
    EXPECT_EQ(record()[3], 7);
    EXPECT_EQ(record()[recordSlot::bestScore], 7);
    EXPECT_NE(labelWithText(game->stage, "All done"), nullptr);
    EXPECT_NE(labelWithText(game->stage, "7 taps"), nullptr);
    EXPECT_NE(labelWithText(game->stage, "+7"), nullptr);

    // The record reached the settings store.
    const std::string saved = engine::SettingsStore::getInstance()->getStringForKey("saveData");
    EXPECT_FALSE(saved.empty());

    // Faded in over a second: the buttons take no touch until they are fully shown.
    EXPECT_EQ(game->getSprite({240, 249}), nullptr);
    seconds(1.1f);
    EXPECT_EQ(game->getSprite({240, 249}), game->againButton.get());
    EXPECT_EQ(game->stage->getChildByTag(1000)->getOpacity(), 255);

    // A different score would show up in the coins and the labels if the second end were carried
    // out.
    game->score = 50;
    game->endGame("again");
    EXPECT_EQ(record()[3], 7);
    EXPECT_EQ(labelWithText(game->stage, "again"), nullptr);
}

TEST_F(FlowTest, ACurrentGameOutsideTheRecordIsNeitherReadNorWritten) {
    // An index past the end of the record. Showing, refreshing and ending all use the current game
    // as an index, so each of them is called once with it.
    record()[recordSlot::currentGame] = 25000;
    BareStage* s = runBare();
    s->showScore();
    s->editScore();
    s->score = 9;
    s->higherIsBetter = true;
    s->endGame("end");
    EXPECT_TRUE(s->gameEnded);
    // The record outlives the test, so the bad index is taken out again.
    record()[recordSlot::currentGame] = recordSlot::bestScore;
}

namespace {

/// The label under the node that shows the text on the layer z.
engine::LabelBMFont* labelAt(engine::Node* parent, const std::string& text, int z) {
    for (engine::Node* child : parent->getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child);
            label && label->getString() == text && label->getZOrder() == z)
            return label;
    return nullptr;
}

// Tells which table rows can be checked at a given moment, since the nodes of one screen are gone
// when the next is up.
enum class Phase { instruction, pause, end, achievement, levelUp };

struct Piece {
    const char* what;
    Phase phase;
    // Looks the node up at the time of the check, because it does not exist before its screen is
    // shown. A plain function pointer is enough, as the lambdas in the table capture nothing.
    engine::Node* (*find)(TestMiniGame&);
    // Both are final positions on the stage or popup. A row written as 480 - 162 shows the
    // landscape mirror: the button is given x 162 and ends at 318.
    engine::Vec2 upright, sideways;
    int z;
};

// Returns null when the tag is absent, which the check then reports under the name of the piece.
engine::Node* tagged(TestMiniGame& g, int tag) { return g.stage->getChildByTag(tag); }

// clang-format off
const Piece kPieces[] = {
    {"instruction back",  Phase::instruction, [](TestMiniGame& g) -> engine::Node* { return g.backButton; },  {126, 670.5f}, {420, 647}, 1001},
    {"start",             Phase::instruction, [](TestMiniGame& g) -> engine::Node* { return g.startButton; }, {240, 243},    {72, 388},  1002},
    {"title",             Phase::instruction, [](TestMiniGame& g) { return tagged(g, 1001); },                {240, 575},    {355, 392}, 1005},
    {"title shadow",      Phase::instruction, [](TestMiniGame& g) { return tagged(g, 1006); },                {242, 573},    {353, 390}, 1004},
    {"text",              Phase::instruction, [](TestMiniGame& g) { return tagged(g, 1002); },                {240, 527},    {316, 384}, 1006},
    {"text shadow",       Phase::instruction, [](TestMiniGame& g) { return tagged(g, 1007); },                {242, 527},    {314, 382}, 1005},
    {"instruction best",  Phase::instruction, [](TestMiniGame& g) { return tagged(g, 1005); },                {240, 307},    {129, 383}, 1006},
    // Sideways the pause buttons go through the landscape transform like any new sprite.
    {"resume",            Phase::pause, [](TestMiniGame& g) -> engine::Node* { return g.resumeButton; },  {240, 488}, {480 - 162, 400}, 1002},
    {"restart",           Phase::pause, [](TestMiniGame& g) -> engine::Node* { return g.restartButton; }, {240, 410}, {240, 400},       1002},
    {"quit",              Phase::pause, [](TestMiniGame& g) -> engine::Node* { return g.quitButton; },    {240, 332}, {480 - 318, 400}, 1002},
    {"end back",          Phase::end, [](TestMiniGame& g) -> engine::Node* { return g.backButton; },  {126, 672}, {420, 647}, 1001},
    {"again",             Phase::end, [](TestMiniGame& g) -> engine::Node* { return g.againButton; }, {240, 249}, {72, 388},  1002},
    {"end text",          Phase::end, [](TestMiniGame& g) -> engine::Node* { return labelWithText(g.stage, "Time's UP!"); }, {240, 620}, {385, 394},    1006},
    {"end score",         Phase::end, [](TestMiniGame& g) -> engine::Node* { return labelWithText(g.stage, "15 taps"); },    {281, 493}, {258.5f, 355}, 1006},
    {"end best",          Phase::end, [](TestMiniGame& g) -> engine::Node* { return labelWithText(g.stage, "50 taps"); },    {281, 460}, {224, 355},    1006},
    {"end coins",         Phase::end, [](TestMiniGame& g) -> engine::Node* { return labelWithText(g.stage, "+15"); },        {234, 374}, {154, 402},    1006},
    {"badge",             Phase::achievement, [](TestMiniGame& g) -> engine::Node* { return spriteWithImage(g.popup, qwerty::getAchieveImage(16664)); }, {240, 469},    {309, 400}, 5},
    {"achievement text",  Phase::achievement, [](TestMiniGame& g) -> engine::Node* { return labelWithText(g.popup, qwerty::getAchieveInfo(16664)); },  {240, 358.5f}, {200, 400}, 15},
    {"achievement prize", Phase::achievement, [](TestMiniGame& g) -> engine::Node* { return labelWithText(g.popup, std::to_string(qwerty::getAchieveReward(16664))); }, {227, 319.5f}, {159, 415}, 15},
    {"achievement coin",  Phase::achievement, [](TestMiniGame& g) -> engine::Node* { return spriteWithImage(g.popup, "menu/smallGold.png"); }, {207, 319.5f}, {162, 435}, 16},
    // Sideways the level-up popup turns as a whole about the middle of the screen.
    {"level",             Phase::levelUp, [](TestMiniGame& g) -> engine::Node* { return labelAt(g.popup, "Level 11", 15); }, {240, 363},    {203, 400},      15},
    {"level shadow",      Phase::levelUp, [](TestMiniGame& g) -> engine::Node* { return labelAt(g.popup, "Level 11", 14); }, {238, 361},    {201, 402},      14},
    {"level prize",       Phase::levelUp, [](TestMiniGame& g) -> engine::Node* { return labelWithText(g.popup, "550"); },    {230, 319.5f}, {159.5f, 410},   15},
    {"level coin",        Phase::levelUp, [](TestMiniGame& g) -> engine::Node* { return spriteWithImage(g.popup, "menu/smallGold.png"); }, {207, 319.5f}, {159.5f, 433}, 16},
};
// clang-format on

}  // namespace

TEST_F(FlowTest, EveryScreenAndPopupPutsItsPiecesInPlaceUprightAndSideways) {
    for (bool sideways : {false, true}) {
        SCOPED_TRACE(sideways ? "sideways" : "upright");
        // These slots are set again in both passes, because the first pass changes the level, the
        // experience and the achievement and the second must begin from the same values.
        record()[recordSlot::bestScore] = 50;
        record()[0] = 10;
        record()[1] = 0;
        record()[16664] = 0;
        startGame();
        if (sideways) {
            // A sideways game sets the flag in its set-up, before the instruction screen.
            game->landscape = true;
            game->endInstruction();
            game->showInstruction("Test Game", "Tap anywhere to score.");
        }
        // Checks the rows of one phase against the screen now showing. ASSERT returns from this
        // lambda and not from the test, so a missing piece ends its own phase while the later ones
        // still run.
        auto check = [&](Phase phase) {
            for (const Piece& p : kPieces) {
                if (p.phase != phase) continue;
                SCOPED_TRACE(p.what);
                engine::Node* node = p.find(*game);
                ASSERT_NE(node, nullptr);
                const engine::Vec2 want = sideways ? p.sideways : p.upright;
                EXPECT_FLOAT_EQ(node->getPositionX(), want.x);
                EXPECT_FLOAT_EQ(node->getPositionY(), want.y);
                EXPECT_EQ(node->getZOrder(), p.z);
            }
        };
        // All the screens use tag 1000 for the background, so this must be called while the wanted
        // screen is up.
        auto background = [&](const char* image, float rotation) {
            engine::Sprite* bg = dynamic_cast<engine::Sprite*>(game->stage->getChildByTag(1000));
            ASSERT_NE(bg, nullptr);
            EXPECT_EQ(bg->imagePath(), image);
            EXPECT_FLOAT_EQ(bg->getRotation(), rotation);
        };

        check(Phase::instruction);
        background(sideways ? "bg/bgInstruction2.png" : "bg/bgInstruction.png", sideways ? 90 : 0);
        EXPECT_FLOAT_EQ(dynamic_cast<engine::LabelBMFont*>(game->stage->getChildByTag(1007))->getWidth(),
                        sideways ? 400 : 297);

        game->endInstruction();
        game->showPause();
        check(Phase::pause);
        // The pause background is not turned, even sideways, unlike those of the other two
        // screens.
        background("bg/bg_white.png", 0);
        game->endPause();

        // 15 is below the best of 50 and pays 15 coins, so "15 taps", "50 taps" and "+15" are
        // three different texts and each lookup finds its own label.
        game->score = 15;
        game->setGameAchievement(16664);
        game->endGame("Time's UP!");
        check(Phase::end);
        background(sideways ? "bg/bgEndgame2.png" : "bg/bgEndgame.png", sideways ? 90 : 0);
        EXPECT_FLOAT_EQ(labelWithText(game->stage, "Time's UP!")->getWidth(), sideways ? 500 : 294);

        // The achievement popup is expected once the end screen has had its second to fade in.
        seconds(1.1f);
        ASSERT_TRUE(game->popupShown);
        check(Phase::achievement);
        // Both popups are reached through the same popup pointer and show the same coin image, so
        // the first must be gone before the next is checked.
        game->hideAchievement(nullptr);

        // One point short of 100, so that the single point given next lifts level 10 to 11.
        record()[1] = 99;
        game->getExp(1);
        check(Phase::levelUp);
        // Drops the scene so that the next pass starts without anything from this one.
        director()->reset();
    }
}
