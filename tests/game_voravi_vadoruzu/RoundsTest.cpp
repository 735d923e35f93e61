// Voravi Vadoruzu played through touches: the set-up, the showing and shuffling (picks blocked),
// right picks that raise the level with one more step per round, the third cup joining at level 6,
// immediate moves at high levels, a wrong pick ending the game with its rewards and tiers.

#include "VoraviFixture.h"

#include "engine/label/LabelBMFont.h"
#include "game/stage/pomelin.h"

#include <set>

using namespace voravi_test;

namespace {

// Compares by identity, so it tells whether this very sprite is registered for touches, whatever
// its opacity or position.
bool hasButton(const kavro_stage& g, const engine::Sprite* s) {
    for (const auto& b : g.gameButtons)
        if (b.get() == s) return true;
    return false;
}

}  // namespace

TEST_F(VoraviTest, SetUpStandsTwoCupsOnTheirSlotsWithThePaperCupAway) {
    sceneGame_7* g = runGame();
    EXPECT_TRUE(g->landscape);
    EXPECT_TRUE(g->instructionShown);
    EXPECT_EQ(g->score, 1);
    // The scene is played sideways: the slots share one x and differ in y, slot 0 having the
    // larger y.
    EXPECT_EQ(g->eggCup->getPosition(), engine::Vec2(110.5f, 520));
    EXPECT_EQ(g->pacifierCup->getPosition(), engine::Vec2(110.5f, 292));
    EXPECT_EQ(g->paperCup->getPosition(), engine::Vec2(369.5f, 508));
    EXPECT_EQ(g->paperCup->getOpacity(), 0);
    EXPECT_TRUE(hasButton(*g, g->eggCup.get()));
    EXPECT_TRUE(hasButton(*g, g->pacifierCup.get()));
    EXPECT_FALSE(hasButton(*g, g->paperCup.get()));
    EXPECT_EQ(g->roundLabel[0]->getString(), "Round 1");
    EXPECT_EQ(g->roundLabel[1]->getString(), "Round 1");
    EXPECT_EQ(g->getCupsAt(0), g->eggCup.get());
    EXPECT_EQ(g->getCupsAt(1), g->pacifierCup.get());
    for (const auto& item : g->slotItem) {
        EXPECT_FALSE(item->isVisible());
    }
}

TEST_F(VoraviTest, TapsOnCupsDuringTheShowingAndTheShufflingDoNothing) {
    sceneGame_7* g = runGame();
    start(*g);
    EXPECT_TRUE(g->slotItem[1]->isVisible());  // the first showing
    // The pacifier cup is the right pick, so a tap that got through would raise the score from 1
    // to 2 and be noticed below.
    tapCup(*g, g->pacifierCup.get());
    seconds(3.05f);
    EXPECT_EQ(shuffleSounds(), 1);
    tapCup(*g, g->pacifierCup.get());  // while shuffling
    EXPECT_EQ(g->score, 1);
    EXPECT_FALSE(g->lost);
    ASSERT_TRUE(untilPick(*g));
    EXPECT_EQ(shuffleSounds(), 1);  // round 1 has one step
}

TEST_F(VoraviTest, EachRightPickStartsARoundWithOneStepMore) {
    sceneGame_7* g = runGame();
    start(*g);
    for (int round = 1; round <= 4; ++round) {
        // The sound counter runs on over the whole game, so each round is measured as a
        // difference. Four rounds stay below level 6, where the joining of the third cup would add
        // a sound.
        const int soundsBefore = shuffleSounds();
        ASSERT_TRUE(untilPick(*g));
        EXPECT_EQ(shuffleSounds() - soundsBefore, round) << "round " << round;
        tapCup(*g, g->pacifierCup.get());
        EXPECT_FALSE(g->canPick);
        EXPECT_EQ(g->score, round + 1);
        EXPECT_EQ(g->level, round + 1);
        EXPECT_EQ(g->roundLabel[0]->getString(), "Round " + std::to_string(round + 1));
        // Items belong to slots, not to cups. After the shuffle the picture has to be looked up
        // through the slot where the cup ended.
        EXPECT_TRUE(g->slotItem[g->slotOf(g->pacifierCup.get())]->imagePath() == "game_asset/8_pacifier.png");
        EXPECT_EQ(g->slotItem[g->slotOf(g->eggCup.get())]->imagePath(), "game_asset/8_egg.png");
        EXPECT_FALSE(g->mouthOverlay->isVisible());
    }
    EXPECT_EQ(soundCount("sound/sfxCorrect2.mp3"), 4);
    seconds(2.2f);
    EXPECT_TRUE(g->mouthOverlay->isVisible());  // the pacifier is back in the pet's mouth
    EXPECT_FLOAT_EQ(g->petFigure->getScale(), 1.28f);
    EXPECT_FLOAT_EQ(g->petFigure->getPosition().x, 82.5f);
}

TEST_F(VoraviTest, TheThirdCupJoinsAtLevelSixAndTheRoundStillHasSixSteps) {
    sceneGame_7* g = runGame();
    startAndWin(*g, 5);
    // A failed assertion inside startAndWin only leaves that helper, so this line is what shows
    // that all five picks raised the level from 1 to 6.
    EXPECT_EQ(g->level, 6);
    const int soundsBefore = shuffleSounds();
    ASSERT_TRUE(untilPick(*g));
    EXPECT_EQ(shuffleSounds() - soundsBefore, 7);  // the joining and six steps
    EXPECT_TRUE(logged("countCups 2 stop"));
    EXPECT_EQ(g->cupCount, 3);
    EXPECT_TRUE(hasButton(*g, g->paperCup.get()));
    EXPECT_EQ(g->paperCup->getOpacity(), 255);
    // A set drops duplicates, so two cups on one slot would leave fewer than three entries.
    // Equality with 0, 1, 2 means each cup has a slot to itself.
    std::set<int> slots;
    for (engine::Sprite* cup : {g->eggCup.get(), g->pacifierCup.get(), g->paperCup.get()}) {
        EXPECT_EQ(cup->getPosition().x, 110.5f);
        slots.insert(g->slotOf(cup));
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2}));
    // The paper cup can be picked at once: a wrong pick.
    tapCup(*g, g->paperCup.get());
    EXPECT_TRUE(g->lost);
    EXPECT_TRUE(g->slotItem[2]->isVisible());
    EXPECT_EQ(g->slotItem[g->slotOf(g->paperCup.get())]->imagePath(), "game_asset/8_paper.png");
}

TEST_F(VoraviTest, AtHighLevelsEveryMoveIsImmediateAndTheCupsStillLandOnTheSlots) {
    sceneGame_7* g = runGame();
    jumpToLevel(*g, 50);
    // Has to follow jumpToLevel, which sets the number of steps left to 1.
    g->shufflesLeft = 50;
    start(*g);
    seconds(3.05f);
    EXPECT_FLOAT_EQ(g->moveTime, 0.0f);
    // Fifty steps of 0.02 s each: about two frames a step.
    frames(110);
    // Fifty steps at two frames each take about 100 frames, so the 110 leave ten to spare. A step
    // that waited noticeably longer would not have reached the pick yet.
    ASSERT_TRUE(g->canPick);
    EXPECT_EQ(shuffleSounds(), 50);
    std::set<int> slots;
    for (engine::Sprite* cup : {g->eggCup.get(), g->pacifierCup.get(), g->paperCup.get()}) slots.insert(g->slotOf(cup));
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2}));
    tapCup(*g, g->pacifierCup.get());
    // jumpToLevel also sets the score to the level, so one right pick makes 50 into 51.
    EXPECT_EQ(g->score, 51);
}

TEST_F(VoraviTest, AWrongPickInRoundOneEndsTheGameWithItsRewards) {
    sceneGame_7* g = runGame();
    start(*g);
    ASSERT_TRUE(untilPick(*g));
    // With two cups in play the egg cup stands on a slot, so wrongCup returns it.
    tapCup(*g, wrongCup(*g));
    EXPECT_TRUE(g->lost);
    EXPECT_EQ(soundCount("sound/sfxWrongPacifier.mp3"), 1);
    EXPECT_NE(g->petFigure->head->getChildByTag(pomelin::kFaceOverlayTag), nullptr);
    EXPECT_FALSE(g->gameEnded);  // the reveal first
    seconds(0.75f);
    EXPECT_TRUE(g->gameEnded);
    EXPECT_NE(stage_test::labelWithText(g->stage, sceneGame_7::kLostText), nullptr);
    EXPECT_EQ(record()[kBest], 1);
    // The fixture starts this slot at 100. The score of 1 times 1.28 gives 1.28, of which only the
    // whole 1 is added.
    EXPECT_EQ(record()[3], 101);  // 1 x 1.28
    EXPECT_EQ(record()[1], 1);    // getExp(0) still gives one point
    // All six tier flags stay clear, as a score of 1 is far below the 15 that earns the first.
    for (int k = 16706; k <= 16711; ++k) {
        EXPECT_EQ(record()[k], 0);
    }
    // Nothing more happens to the record after the end.
    seconds(3);
    EXPECT_EQ(record()[3], 101);
    EXPECT_EQ(record()[1], 1);
}

TEST_F(VoraviTest, TiersAreGrantedWhenTheGameEndsByTheRoundReached) {
    struct Case {
        int score;
        int tiers;  // flags earned from 16706 on
        int exp;
    };
    // Scores 14 and 15 stand on either side of the first tier. Tiers add up: a score of 21 has 3,
    // so flags 16706 to 16708 are set and the other three stay 0.
    const Case cases[] = {{14, 0, 3}, {15, 1, 3}, {18, 2, 4}, {21, 3, 5}, {25, 4, 6}, {30, 5, 7}, {40, 6, 9}};
    for (const Case& c : cases) {
        // Each case needs a fresh record, or flags and experience from the case before would carry
        // over. The framework also calls SetUp before the body and TearDown after it, so both have
        // to bear being run twice in a row.
        SetUp();
        sceneGame_7* g = runGame();
        jumpToLevel(*g, 45);
        // Set after jumpToLevel, which would overwrite it with 45. The level stays at 45 to keep
        // the moves immediate, while rewards and tiers follow the score.
        g->score = c.score;
        start(*g);
        ASSERT_TRUE(untilPick(*g));
        tapCup(*g, wrongCup(*g));
        seconds(0.75f);
        ASSERT_TRUE(g->gameEnded);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(record()[16706 + k] != 0, k < c.tiers) << "score " << c.score << " tier " << k;
        }
        EXPECT_EQ(record()[kBest], c.score);
        EXPECT_EQ(record()[1], c.exp) << "score " << c.score;
        TearDown();
    }
}

// The pick takes the score from 14 to 15, enough for the first tier, yet the flag must stay clear
// because tiers are written when the game ends.
TEST_F(VoraviTest, PickingThePacifierInRound14GrantsNoTierYet) {
    sceneGame_7* g = runGame();
    jumpToLevel(*g, 45);
    g->score = 14;
    start(*g);
    ASSERT_TRUE(untilPick(*g));
    tapCup(*g, g->pacifierCup.get());
    EXPECT_EQ(g->score, 15);
    seconds(2);
    EXPECT_EQ(record()[16706], 0);
}

TEST_F(VoraviTest, ACupPressedWhileTheShuffleStartsGetsItsSizeBack) {
    sceneGame_7* g = runGame();
    start(*g);
    // The first step starts about three seconds in. Pressing at 2.9 s and letting go three frames
    // later puts the release animation right across that moment.
    seconds(2.9f);
    engine::Sprite* cup = g->eggCup.get();
    const engine::Vec2 w = toWindow(*g, cup->getPosition());
    // Touches go straight to the dispatcher so that the press can be held for some frames between
    // its begin and its end.
    director()->getTouchDispatcher()->touchBegan(1, w);
    frames(3);
    director()->getTouchDispatcher()->touchEnded(1, w);
    frames(3);  // the release is still scaling it back when the step stops every action of the cup
    seconds(0.3f);
    EXPECT_FLOAT_EQ(cup->getScale(), 1.0f);
    // The egg cup would be a wrong pick, so this shows that the release did not count as one.
    EXPECT_FALSE(g->lost);
}

// A second hide without a show between must change nothing: a repeated shift would put the pet at
// 122.5 instead of 102.5. One show then undoes both calls and brings it back to exactly 82.5.
TEST_F(VoraviTest, HidingThePacifierTwiceShiftsThePetOnce) {
    sceneGame_7* g = runGame();
    g->hideBibir();
    g->hideBibir();
    EXPECT_FLOAT_EQ(g->petFigure->getPosition().x, 82.5f + 20);
    EXPECT_FLOAT_EQ(g->petFigure->getScale(), 1.18f);
    g->showBibir(0);
    EXPECT_FLOAT_EQ(g->petFigure->getPosition().x, 82.5f);
    EXPECT_TRUE(g->mouthOverlay->isVisible());
}
