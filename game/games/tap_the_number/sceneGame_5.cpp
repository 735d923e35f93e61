/*
 * Deals waves of numbered circles and checks each tap against a list kept in descending order,
 * whose front is the one right answer. The start button starts the clock and deals the first wave;
 * emptying the list restarts the clock and schedules the next deal. The circles sit both in that
 * list and in gameButtons, which serves the touch test and the search for free space. A one-second
 * tick counts down and, at zero, stops everything, hands out the rewards and ends the game.
 */
#include "game/games/tap_the_number/sceneGame_5.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/games/tap_the_number/tapRules.h"
#include "game/services/Kavro.h"

#include <algorithm>

namespace {

constexpr const char* kFlop = "sound/sfxFlop.mp3";
constexpr const char* kCorrect = "sound/sfxCorrect.mp3";
constexpr const char* kMusic = "sound/musicSpinningMonkey.mp3";
constexpr const char* kStroke = "game_asset/6_circleStroke.png";
constexpr const char* kDisc = "game_asset/6_circleColor.png";

// Indexed by a circle's place in the deal, so there must be at least as many tints as
// circlesInWave can return.
constexpr engine::Color3B kDiscTints[tapRules::kMostCircles] = {
    {124, 182, 11}, {13, 75, 210}, {128, 31, 26},  {205, 25, 6},  {14, 172, 138},
    {146, 28, 186}, {250, 157, 2}, {202, 99, 152}, {217, 196, 0}, {49, 180, 210},
};
// The tiers use consecutive achievement numbers from here on.
constexpr int kFirstTier = 16694;
constexpr int kPlacementTries = 100;
constexpr float kNextWaveDelay = 0.3f;
constexpr float kFaceSeconds = 2.0f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

engine::Scene* sceneGame_5::scene() {
    engine::Scene* s = engine::Scene::create();
    if (sceneGame_5* layer = create()) s->addChild(layer);
    return s;
}

bool sceneGame_5::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    higherIsBetter = true;
    coinRate = 0.018f;
    gameScreen = engine::Node::create();
    stage->addChild(gameScreen, 100);
    landscape = true;
    waveTime = tapRules::kFirstWaveTime;
    wave = 0;
    // Each number occurs once, so shuffling the pool and reading it from the front gives a wave
    // without duplicates.
    for (int i = 0; i < kNumbers; ++i) numberPool[i] = i;
    Kavro::cacheSound(kFlop);
    Kavro::cacheSound(kCorrect);

    addSpriteTarget(gameScreen, "game_asset/6_bggame.jpg", 240, 400, 0);
    addSpriteTarget(gameScreen, "game_asset/6_table.png", 473, 71, 75);
    pauseButton = addSpriteTarget(gameScreen, "game_asset/6_pause.png", 42.5f, 60.5f, 72);
    // Being in gameButtons also makes the pause button an obstacle for placeCircle, so no accepted
    // place covers it.
    if (pauseButton) gameButtons.push_back(pauseButton);
    timeLabel = addBMfontTarget(gameScreen, "10", "fonts/fntXX_55.fnt", 132, 62, 75, staCenter);
    if (timeLabel) timeLabel->setColor({255, 246, 0});
    scoreLabel = addBMfontTarget(gameScreen, "0", "fonts/fntXX_20.fnt", 215, 62, 75, staCenter);
    if (scoreLabel) scoreLabel->setColor({215, 20, 2});

    pet = pomelin::createPomelin();
    if (pet) {
        pet->setScale(0.6f);
        pet->setRotation(90);
        pet->setPosition(-55, 743.5f);
        for (int part : {0, 1, 3, 4, 7, 8, 10, 11}) pet->addParts(part);
        pet->lookWay(5);
        gameScreen->addChild(pet, 24);
    }
    showInstruction("Tap The Number", "Tap the Number from the biggest to the smallest");
    return true;
}

void sceneGame_5::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic(kMusic);
}

// --- Touches ------------------------------------------------------------------------------------

void sceneGame_5::onTouchesBegan(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

void sceneGame_5::onTouchesMoved(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

void sceneGame_5::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    engine::Sprite* b = initButton(staTouchLocation(touches));
    if (!b) return;
    // During play every button other than pause goes to tapCircle, which sorts out what is not a
    // circle in play.
    if (gameRunning && b != pauseButton.get()) {
        tapCircle(b);
        return;
    }
    const bool start = b == startButton.get();
    if (dispatchFlowButton(b, &sceneGame_5::scene) && start) {
        // The clock goes first: resetGame may shorten waveTime for the following wave, and a clock
        // started after it would already show the shorter time.
        resetTime_5();
        resetGame();
    }
}

void sceneGame_5::tapCircle(engine::Sprite* circle) {
    // A circle that was tapped correctly has left the list, so a second tap during its fade
    // neither scores nor costs points.
    if (std::find(circles.begin(), circles.end(), circle) == circles.end()) return;
    // Holds the circle while both lists drop their references, since it is still needed for the
    // fade below.
    const engine::RefPtr<engine::Sprite> keep(circle);
    // With 310, 42 and 7 left, 310 is right; a tap on 42 costs 5 points and leaves all three in
    // play.
    if (circles.front().get() != circle) {
        Kavro::playSound(kFlop);
        score -= tapRules::kWrongTap;
        thisEditScore();
        if (pet) pet->addFaces(kSadFace);
        scheduleOnce(
            "restoreFace", [this](float dt) { restoreFace(dt); }, kFaceSeconds);
        return;
    }
    engine::log("true");
    Kavro::playSound(kCorrect);
    score += tapRules::kRightTap;
    thisEditScore();
    std::erase(gameButtons, keep);
    circles.erase(circles.begin());
    // The clock restarts at once with the time already set for the next wave. The deal waits 0.3
    // s, longer than the 0.2 s fade, because destroyCircle finds a label by its number: a fade
    // ending after the deal could remove the label of a new circle with the same number.
    if (circles.empty()) {
        thisEditScore();
        resetTime_5();
        scheduleOnce(
            "resetGameDelayed", [this](float dt) { resetGameDelayed(dt); }, kNextWaveDelay);
    }
    // The label is not a child of the circle, so it does not fade along; destroyCircle takes it
    // away with the circle at the end.
    circle->runAction(
        engine::Sequence::create(engine::FadeOut::create(kFadeSeconds),
                                 engine::CallFuncN::create([this](engine::Node* n) { destroyCircle(n); })));
    if (pet) pet->makeExpression(1);
}

// --- Waves --------------------------------------------------------------------------------------

void sceneGame_5::resetGameDelayed(float) { resetGame(); }

// Rebuilds the button list from the pause button alone, so circles of the previous wave no longer
// block places or take touches.
void sceneGame_5::resetGame() {
    gameButtons.clear();
    if (pauseButton) gameButtons.push_back(pauseButton);
    circles.clear();

    // This wave gets the time set earlier, and waveTime then moves on for the next one. Dealing
    // wave 5 with 10 s leaves 10 on its clock and 9 for wave 6.
    timeLeft = waveTime;
    ++wave;
    waveTime = tapRules::waveTimeAfterDealing(wave, waveTime);
    // The last entry stays out of the shuffle, so the highest number never shows.
    Kavro::shuffleArray(numberPool, kNumbers - 1);

    const int n = tapRules::circlesInWave(wave);
    for (int i = 0; i < n; ++i) {
        const int number = numberPool[i];
        engine::Sprite* circle = addSpriteTarget(gameScreen, kStroke, 0, 0, 5);
        if (!circle) continue;
        // The scale must be final before placeCircle, which measures the scaled bounding box. A
        // draw of 4 gives 0.3 + 0.2 = 0.5.
        const float s = 0.3f + 0.05f * static_cast<float>(Kavro::randomKavro(0, 10));
        circle->setScale(s);
        // Number 42 gives tag 10042 for the circle and 11042 for its label. Numbers stay below
        // 500, so the two tag ranges cannot meet.
        circle->setTag(kCircleTagBase + number);
        if (engine::Sprite* disc = engine::Sprite::create(kDisc)) {
            disc->setPosition(95, 95);
            disc->setColor(kDiscTints[i]);
            circle->addChild(disc, 4);
        }
        // Must come before the circle joins gameButtons, or it would be found to overlap itself on
        // every try.
        placeCircle(circle);
        if (engine::LabelBMFont* label =
                addBMfontTarget(gameScreen, Kavro::eChar("%d", number), "fonts/fontChalk_35.fnt", 0, 0, 5, staCenter)) {
            label->setPosition(circle->getPosition());
            label->setTag(kLabelTagBase + number);
        }
        gameButtons.push_back(circle);
        circles.push_back(circle);
        // The pulse grows the circle 0.1 beyond the scale that placeCircle tested, so neighbours
        // placed very close can touch for a moment.
        circle->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, s + 0.1f),
                                                   engine::ScaleTo::create(kPulseSeconds, s)));
    }
    // Puts the biggest number in front, as tapCircle expects. The tags rise with the numbers and
    // are distinct, so there are no ties.
    std::sort(circles.begin(), circles.end(),
              [](const engine::RefPtr<engine::Sprite>& a, const engine::RefPtr<engine::Sprite>& b) {
                  return a->getTag() > b->getTag();
              });
}

// Tries random places until the box meets no box in gameButtons. After the last failed try the
// circle stays there, overlapping, so a crowded wave still gets dealt.
void sceneGame_5::placeCircle(engine::Sprite* circle) {
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        // Drawn one at a time, y first (the order the game has always drawn them in): the order of
        // two calls inside one argument list differs between compilers.
        const int y = Kavro::randomKavro(108, 570);
        const int x = Kavro::randomKavro(120, 375);
        circle->setPosition(static_cast<float>(x), static_cast<float>(y));
        const engine::Rect box = circle->boundingBox();
        bool free = true;
        for (const engine::RefPtr<engine::Sprite>& other : gameButtons) {
            const engine::Rect otherBox = other->boundingBox();
            engine::log("bound %f %f", static_cast<double>(otherBox.origin.x), static_cast<double>(otherBox.origin.y));
            if (box.intersectsRect(otherBox)) {
                engine::log("intersect");
                free = false;
            }
        }
        if (free) break;
    }
    engine::log("done loop");
}

void sceneGame_5::destroyCircle(engine::Node* circle) {
    // The offset between the bases turns the circle's tag into its label's: 10042 + 1000 = 11042.
    // The label goes first, while the circle's tag can still be read.
    gameScreen->removeChildByTag(circle->getTag() + (kLabelTagBase - kCircleTagBase));
    circle->removeFromParent();
}

void sceneGame_5::thisEditScore() {
    if (scoreLabel) scoreLabel->setString(Kavro::eChar("%d", score));
}

// --- The clock and the end ----------------------------------------------------------------------

void sceneGame_5::resetTime_5() {
    timeLeft = waveTime;
    if (timeLabel) timeLabel->setString(Kavro::eChar("%d", timeLeft));
    // Only the clock starts again: a sad face waiting for its restore keeps its restore.
    unschedule("loopTime");
    schedule(
        "loopTime", [this](float dt) { loopTime(dt); }, 1.0f);
}

void sceneGame_5::loopTime(float) {
    // The tick keeps coming while play is halted, but it takes no time off the clock.
    if (!gameRunning) return;
    --timeLeft;
    if (timeLabel) timeLabel->setString(Kavro::eChar("%d", timeLeft));
    if (timeLeft >= 1) return;
    // Ends the countdown and drops a face restore still waiting, so neither runs on behind the end
    // screen.
    stopAllActions();
    unscheduleAllSelectors();
    gameSubmitAchievement();
    endGame("Time's UP !!");
}

void sceneGame_5::restoreFace(float) {
    if (pet) pet->removeFaces();
}

// A score of 1250 reaches three tiers, reported as 16694 to 16696, and earns 1250 / 300 = 4
// experience.
void sceneGame_5::gameSubmitAchievement() {
    const int tiers = tapRules::tiersForScore(score);
    for (int t = 0; t < tiers; ++t) setGameAchievement(kFirstTier + t);
    getExp(tapRules::experienceForScore(score));
}
