/*
 * Runs a pairs game as a small state machine: a finished touch opens a card and raises flipState,
 * and the end of the second card's turn compares the two fish. A match frees the state for the
 * next pair, while a mismatch waits for the next touch to close both cards. Finding the last pair
 * deals the next level from within that comparison. A separate one-second timer ends the game and
 * hands out the rewards.
 */
#include "game/games/vavadu_zedo/sceneGame_2.h"

#include "engine/actions/Actions.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/games/vavadu_zedo/DealLayout.h"
#include "game/services/Kavro.h"

#include <cmath>

namespace {

constexpr const char* kCardBack = "game_asset/3_backcard.png";
constexpr const char* kFlopSound = "sound/sfxFlop.mp3";
constexpr const char* kCorrectSound = "sound/sfxCorrect.mp3";

constexpr int kFaceDownZ = 100;
constexpr int kOpenZ = 101;
constexpr std::uint8_t kFaceDown = 255;
constexpr std::uint8_t kOpen = 252;
constexpr std::uint8_t kMatched = 251;

constexpr int kPairPoints = 10;
constexpr int kLevelBonus = 100;
/// The clock pulses from this many seconds left.
constexpr int kHurrySeconds = 5;
/// Experience: six points for a score of 1000.
constexpr float kExpScore = 1000;
constexpr float kExpPoints = 6;

struct Tier {
    int score;
    int achievement;
};
//  final score  achievement
constexpr Tier kTiers[] = {
    {200, 16676}, {400, 16677}, {600, 16678}, {1000, 16679}, {2000, 16680}, {4000, 16681},
};

}  // namespace

engine::Scene* sceneGame_2::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (sceneGame_2* layer = create()) scene->addChild(layer);
    return scene;
}

sceneGame_2* sceneGame_2::create() { return engine::createObject<sceneGame_2>(); }

bool sceneGame_2::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    higherIsBetter = true;
    coinRate = 0.04f;
    showScore();
    editScore();
    gameScreen = engine::Node::create();
    gameScreen->setPosition(0, 0);
    stage->addChild(gameScreen, 100);
    pauseButton = addSprite("game_asset/9_pause.png", 53, 750, 120);
    flipState = 0;
    level = 1;
    firstCard = nullptr;
    // Fish are numbered from 1 because the number becomes part of the picture's file name in
    // changeImage.
    for (int i = 0; i < kFishCount; ++i) fishIds[i] = i + 1;
    Kavro::cacheSound(kFlopSound);
    Kavro::cacheSound(kCorrectSound);
    addSprite("game_asset/3_bg.jpg", 240, 400, 0);
    timerLabel = addBMfont("00:00", "fonts/fntHobo_25_border.fnt", 240, 676, 90, staCenter);
    // Cards and labels are ready before the instruction shows; the timer scheduled below takes no
    // time off until gameRunning is set.
    resetGame();
    showInstruction("Vavadu Zedo", "Match the same fish \nwithin a limited time!");
    schedule(
        "loopTimer", [this](float dt) { loopTimer(dt); }, 1.0f);
    return true;
}

void sceneGame_2::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic("sound/musicHappyAlley.mp3");
}

void sceneGame_2::resetGame() {
    // The buttons go together with the nodes, so no card of the old level can still be touched.
    gameButtons.clear();
    if (pauseButton) gameButtons.push_back(pauseButton);
    gameScreen->removeAllChildren();

    // Changes which fish take part, since a small level uses just the front of this list.
    Kavro::randArray(fishIds, kFishCount);
    pairsFound = 0;
    flipState = 0;
    firstFish = -1;
    timeLeft = kSecondsPerLevel;
    firstCard = nullptr;
    editTimer();

    int deck[2 * kFishCount];
    // Puts equal fish side by side: entries 0 and 1 share a fish, 2 and 3 the next, and so on.
    for (int i = 0; i < 2 * kFishCount; ++i) deck[i] = fishIds[i / 2];
    const std::vector<engine::Vec2> positions = dealLayout::positions(level);
    const int n = static_cast<int>(positions.size());
    // Shuffles the first n entries and no more. As n is even, this part holds whole pairs: 6 cards
    // are three fish, twice each. Shuffling the full deck could deal a fish without its partner.
    Kavro::randArray(deck, n);
    for (int i = 0; i < n; ++i) addTiles(positions[i].x, positions[i].y, deck[i]);
    cardCount = n;
}

void sceneGame_2::addTiles(float x, float y, int fish) {
    engine::Sprite* card = addSpriteTarget(gameScreen, kCardBack, x, y, kFaceDownZ);
    if (!card) return;
    gameButtons.push_back(card);
    card->setTag(fish);
    card->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)));
}

void sceneGame_2::changeImage(engine::Node* node) {
    auto* card = dynamic_cast<engine::Sprite*>(node);
    if (!card) return;
    // The z-order tells the side, not the opacity: a tapped card already has the open opacity
    // while it still shows its back.
    if (card->getZOrder() == kFaceDownZ) {
        card->initWithFile(Kavro::eChar("game_asset/3_fish_%d.png", card->getTag()));
        card->setOpacity(kOpen);
        card->setZOrder(kOpenZ);
    } else {
        card->initWithFile(kCardBack);
        card->setOpacity(kFaceDown);
        card->setZOrder(kFaceDownZ);
    }
}

void sceneGame_2::turnCard(engine::Node* card, bool compareAfter) {
    // The deal's pop and the press animation would fight the turn over the card's scale.
    card->stopAllActions();
    engine::FiniteTimeAction* compare =
        compareAfter ? engine::CallFuncN::create([this](engine::Node* c) { checkAnswer(c); }) : nullptr;
    // Narrows the card to a twentieth of its width, swaps the picture while it is thinnest, then
    // widens it again. The comparison comes last, so the player sees the second fish before it is
    // judged.
    card->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.05f, 1.0f),
                                             engine::CallFuncN::create([this](engine::Node* c) { changeImage(c); }),
                                             engine::ScaleTo::create(0.2f, 1.0f), compare));
}

void sceneGame_2::checkAnswer(engine::Node* card) {
    // A turn that ends after the time ran out neither scores nor deals: the end screen is final.
    if (gameEnded) return;
    // Each opened card reports here when its turn ends. The first usually arrives in state 1; if
    // the second was tapped while the first was still turning, the state is already 2, and the
    // test against firstCard makes the comparison wait for the second card.
    if (flipState != 2 || card == firstCard.get()) return;
    if (card->getTag() != firstFish) {
        flipState = 3;  // both stay open until the next touch ends
        return;
    }
    Kavro::playSound(kCorrectSound);
    score += kPairPoints;
    flipState = 0;
    editScore();
    // The matched opacity keeps the pair out of the search for open cards in onTouchesEnded, so it
    // stays face up.
    card->setOpacity(kMatched);
    if (firstCard) firstCard->setOpacity(kMatched);
    ++pairsFound;
    if (pairsFound == cardCount / 2) {
        // The level has to rise before the deal, which reads it for the layout. The deal also
        // takes the old cards off the screen and clears firstCard, so neither card may be used
        // after it.
        ++level;
        resetGame();
        score += kLevelBonus;
        editScore();
    }
}

void sceneGame_2::loopTimer(float) {
    if (!gameRunning) return;
    --timeLeft;
    // The label is updated afterwards as well, so it shows 00:00 behind the end screen.
    if (timeLeft <= 0) timeUp();
    editTimer();
}

void sceneGame_2::timeUp() {
    // Reports every tier reached, not just the highest: 700 points give the first three, and 700 /
    // 1000 x 6 = 4.2 gives 4 experience.
    for (const Tier& tier : kTiers)
        if (score >= tier.score) setGameAchievement(tier.achievement);
    endGame("Time's UP!");
    getExp(static_cast<int>(std::trunc(static_cast<float>(score) / kExpScore * kExpPoints)));
}

void sceneGame_2::editTimer() {
    if (!timerLabel) return;
    // Pads a single digit, so 9 shows as 00:09.
    timerLabel->setString(Kavro::eChar(timeLeft > 9 ? "00:%d" : "00:0%d", timeLeft));
    if (timeLeft <= kHurrySeconds)
        timerLabel->runAction(
            engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)));
}

void sceneGame_2::onTouchesBegan(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

void sceneGame_2::onTouchesMoved(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

void sceneGame_2::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    // The button found is ignored, so a cancelled touch opens no card.
    initButton(staTouchLocation(touches));
}

void sceneGame_2::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    engine::Sprite* b = initButton(staTouchLocation(touches));
    // Closes the two different cards first and resets the state, so the same touch can go on to
    // open a new card.
    if (flipState == 3 && gameRunning) {
        for (engine::Sprite* card : gameButtons)
            if (card != pauseButton.get() && card->getOpacity() == kOpen) turnCard(card, false);
        flipState = 0;
    }
    if (dispatchFlowButton(b, &sceneGame_2::scene)) return;
    // In state 2 two cards are still turning or being compared, and a third must not open.
    if (!b || !gameRunning || flipState > 1) return;

    Kavro::playSound(kFlopSound);
    ++flipState;
    if (flipState == 1) {
        firstCard = b;
        firstFish = b->getTag();
    }
    // Set at once rather than at the middle of the turn, so the card cannot be hit a second time
    // while it still shows its back.
    b->setOpacity(kOpen);
    turnCard(b, true);
}
