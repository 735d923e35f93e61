/*
 * Runs a timed game of matching colours. A released touch goes either to the ready and go chain
 * or, on a colour button, to the judging of the rock at nextRock; a right colour climbs and then
 * scrolls the world, a wrong one starts the fall. rockList only grows: nextRock indexes it and its
 * size decides the side of the next rock, so entries must never be erased. gameRunning gates both
 * the presses and the countdown. The time running out and the end of the fall each hand in the
 * rewards before calling endGame.
 */
#include "game/games/ze_da_zudizad/sceneGame_8.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "game/games/ze_da_zudizad/ClimbRules.h"
#include "game/services/Kavro.h"
#include "game/stage/pomelin.h"

#include <algorithm>

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr const char* kTree = "game_asset/9_tree-repeat.png";
constexpr const char* kSoundRight = "sound/sfxGorilla.mp3";
constexpr const char* kSoundWrong = "sound/sfxGorillaWrong.mp3";
constexpr const char* kSoundTimeUp = "sound/sfxWrongPacifier.mp3";
constexpr const char* kSoundFallen = "sound/sfxJumpingBabyDuri.mp3";

// The first rocks stand from 394 to 394 + 6 x 63 = 772, which puts kNewRockY, 835, exactly one
// step above the last of them.
constexpr int kRockCount = 7;
constexpr int kRockZ = 17;
constexpr int kTreeZ = 12;
constexpr float kTreeX = 251;
/// A tree piece this far down has scrolled away; the highest piece at or below kTreeTopY gets a
/// new one kTreePieceHeight above it.
constexpr float kTreeGoneY = -343;
constexpr float kTreeTopY = 550;
constexpr float kTreePieceHeight = 727;
constexpr float kScrollSeconds = 0.15f;
/// A rock below this has scrolled away.
constexpr float kRockGoneY = 80;
/// The ground goes 90 down a press and leaves once it is below kGroundGoneY.
constexpr float kGroundStep = 90;
constexpr float kGroundGoneY = -118;
/// The world scrolls from the third right press on.
constexpr int kScrollFromRock = 2;

constexpr float kStartDelay = 0.2f;
constexpr float kReadyGoEvery = 0.7f;
constexpr float kFallenSeconds = 2.2f;
constexpr float kCloudTravel = 814.5f;
constexpr engine::Color3B kAnswered{110, 110, 110};

}  // namespace

engine::Scene* sceneGame_8::scene() {
    engine::Scene* s = engine::Scene::create();
    if (sceneGame_8* layer = create()) s->addChild(layer);
    return s;
}

sceneGame_8* sceneGame_8::create() { return engine::createObject<sceneGame_8>(); }

bool sceneGame_8::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    higherIsBetter = true;
    coinRate = 0.4f;
    landscape = false;
    gameScreen = Node::create();
    stage->addChild(gameScreen, 100);
    secondsLeft = 60;
    startSteps = 3;
    nextRock = 0;
    climbPose = 0;

    for (const char* sound : {kSoundRight, kSoundWrong, kSoundTimeUp, kSoundFallen}) Kavro::cacheSound(sound);

    Node* screen = gameScreen.get();
    addSpriteTarget(screen, "game_asset/9_main-bg.png", 240, 400, 0);
    addSpriteTarget(screen, "game_asset/9_butt-BG.png", 240, 36.5f, 30);
    for (int c = 1; c <= climbRules::kColourCount; ++c) {
        const climbRules::Colour& colour = climbRules::colour(c);
        // Colour c sits in slot c - 1; onTouchesEnded relies on this to turn a slot back into a
        // colour.
        colourButtons[c - 1] = addSpriteTarget(screen, colour.button, colour.buttonX, 36.5f, 35);
        if (colourButtons[c - 1]) gameButtons.push_back(colourButtons[c - 1]);
    }
    groundPiece = addSpriteTarget(screen, "game_asset/9_main2-bg.png", 240, 247, 11);
    newestTree = addSpriteTarget(screen, kTree, kTreeX, 435.5f, kTreeZ);
    if (newestTree) treeList.push_back(newestTree);
    pauseButton = addSpriteTarget(screen, "game_asset/9_pause.png", 439.5f, 758.5f, 15);
    if (pauseButton) gameButtons.push_back(pauseButton);
    addSpriteTarget(screen, "game_asset/9_score-bg.png", 76.5f, 761.5f, 50);
    addSpriteTarget(screen, "game_asset/9_timeIcon.png", 27, 762, 55);
    timerLabel = addBMfontTarget(screen, "01 : 00", "fonts/fntXX_25.fnt", 91, 762, 55, staCenter);

    gorillaHead = addSpriteTarget(screen, "game_asset/9_gorilla-head1.png", 244.5f, 302, 21);
    gorillaBody = addSpriteTarget(screen, "game_asset/9_gorilla-body.png", 244.5f, 211, 22);
    gorillaLeftHand = addSpriteTarget(screen, "game_asset/9_gorilla-lefthand1.png", 161, 322, 20);
    gorillaRightHand = addSpriteTarget(screen, "game_asset/9_gorilla-righthand1.png", 328, 322, 20);
    gorillaLeftLeg = addSpriteTarget(screen, "game_asset/9_gorilla-left-leg1.png", 186, 134, 20);
    gorillaRightLeg = addSpriteTarget(screen, "game_asset/9_gorilla-right-leg1.png", 303, 134, 20);
    gorillaBag = addSpriteTarget(screen, "game_asset/9_bag.png", 245, 207, 25);
    // climb, fall and climbers use these seven pieces without null tests, so a missing one must
    // stop the set-up here. The pet may be missing and is tested wherever it is used.
    if (!gorillaHead || !gorillaBody || !gorillaLeftHand || !gorillaRightHand || !gorillaLeftLeg || !gorillaRightLeg ||
        !gorillaBag)
        return false;

    petFigure = pomelin::createPomelin();
    if (petFigure) {
        petFigure->setScale(0.35f);
        petFigure->setPosition(245, 190.5f);
        for (int part : {0, 1, 3, 4, 7, 8, 10, 11}) petFigure->addParts(part);
        screen->addChild(petFigure.get(), 24);
    }

    for (int i = 0; i < kRockCount; ++i)
        if (!addRock(climbRules::kFirstRockY + climbRules::kStep * static_cast<float>(i))) return false;

    // The timer ticks from set-up on, but funcTimer counts nothing until gameRunning is set.
    schedule(
        "funcTimer", [this](float dt) { funcTimer(dt); }, 1.0f);
    showInstruction("Ze Da Zudizad!!", "Find the correct color to help the Gogo climb the tree!");
    return true;
}

// The side comes from the list's size before the push, which is the new rock's own index: the
// eighth rock has index 7 and stands at 338. When the sprite can't be made the list stays as it
// was, so the sides still alternate.
Sprite* sceneGame_8::addRock(float y) {
    const int shape = Kavro::randomKavro(1, 4);
    const float x = climbRules::rockX(static_cast<int>(rockList.size()));
    Sprite* rock = addSpriteTarget(gameScreen.get(), Kavro::eChar("game_asset/9_rock%d.png", shape), x, y, kRockZ);
    if (!rock) return nullptr;
    const int c = Kavro::randomKavro(1, climbRules::kColourCount);
    // The tag, not the tint, is what answers are judged by, since the tint turns grey once the
    // rock is answered.
    rock->setTag(climbRules::kRockTagBase + c);
    rock->setColor(climbRules::colour(c).tint);
    rockList.push_back(rock);
    return rock;
}

// Tag 203 gives 3; tags 200 and 205 lie outside the four colours and give 0, which matches no
// button.
int sceneGame_8::rockColour(const Node* rock) {
    if (!rock) return 0;
    const int c = rock->getTag() - climbRules::kRockTagBase;
    return c >= 1 && c <= climbRules::kColourCount ? c : 0;
}

void sceneGame_8::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic("sound/musicAmazingPlan.mp3");
}

void sceneGame_8::keyBackClicked() {
    kavro_stage::keyBackClicked();
    contentPause_.follow(*this);
}

void sceneGame_8::onTouchesBegan(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

void sceneGame_8::onTouchesMoved(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

void sceneGame_8::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    Sprite* b = initButton(staTouchLocation(touches));
    // The test of b keeps a touch on no button from matching a colour slot that is itself empty.
    const auto pressed = std::find_if(colourButtons.begin(), colourButtons.end(),
                                      [b](const engine::RefPtr<Sprite>& button) { return b && button.get() == b; });
    if (pressed != colourButtons.end()) {
        // Slot 2 becomes colour 3, yellow. A colour press before play starts ends here without
        // effect and is not passed on to dispatchFlowButton.
        if (gameRunning) userSubmitButton(static_cast<int>(pressed - colourButtons.begin()) + 1);
    } else if (b && b == startButton.get()) {
        dispatchFlowButton(b, &sceneGame_8::scene);
        // Must come after the dispatch, so that whatever value the dispatch leaves, only the last
        // step of funcStartGame lets play begin.
        gameRunning = false;  // play starts after ready and go
        scheduleOnce(
            "funcStartGame", [this](float dt) { funcStartGame(dt); }, kStartDelay);
    } else {
        dispatchFlowButton(b, &sceneGame_8::scene);
    }
    contentPause_.follow(*this);
}

void sceneGame_8::onTouchesCancelled(const std::vector<engine::Touch*>&) {
    buttonGoNormal(selectedButton.get());
    selectedButton = nullptr;
}

// Works through startSteps one call at a time: 3 shows ready, 2 shows go, 1 starts play. Each of
// the first two calls schedules the next, so play begins 0.2 + 0.7 + 0.7 = 1.6 seconds after the
// start press.
void sceneGame_8::funcStartGame(float) {
    const int was = startSteps;
    startSteps -= 1;
    if (was <= 1) {
        gameRunning = true;
        return;
    }
    const char* picture = was == 3 ? "game_asset/9_ready.png" : "game_asset/9_go.png";
    if (Sprite* sign = addSpriteTarget(gameScreen.get(), picture, 240, 566, 99)) {
        // The sign removes itself after 0.5 seconds, before the next step comes at 0.7.
        sign->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(0.5f, 1.4f), engine::FadeOut::create(0.5f)),
            engine::RemoveSelf::create()));
    }
    scheduleOnce(
        "funcStartGame", [this](float dt) { funcStartGame(dt); }, kReadyGoEvery);
}

void sceneGame_8::funcTimer(float) {
    // A fall clears gameRunning, so the time can't run out while the gorilla is dropping.
    if (!gameRunning) return;
    secondsLeft -= 1;
    // Set before the end test so that the last tick still shows "00 : 00". The first tick shows
    // "00 : 59".
    if (timerLabel) timerLabel->setString(climbRules::timerText(secondsLeft));
    if (secondsLeft > 0 || gameEnded) return;
    stopAllActions();
    // Takes this countdown off the layer too, so it can't tick again after the end.
    unscheduleAllSelectors();
    trySubmitAchievement();
    Kavro::playSound(kSoundTimeUp);
    endGame(kTimeText);
}

void sceneGame_8::userSubmitButton(int colour) {
    if (gameRunning) user_submit_button_helper(colour);
}

void sceneGame_8::user_submit_button_helper(int colour) {
    // Each scrolling press also adds a rock, so from the second right press on five unanswered
    // rocks normally remain. The test covers the case where adding them failed.
    if (nextRock < 0 || nextRock >= static_cast<int>(rockList.size())) return;
    Sprite* rock = rockList[nextRock].get();
    // Advanced before the judging, so from here on nextRock is also the number of rocks answered,
    // this one included.
    nextRock += 1;
    engine::log("answer %d = %d", rockColour(rock), colour);
    // A wrong colour returns before the score is raised, so the score counts right answers only.
    if (rockColour(rock) != colour) {
        fall();
        return;
    }

    Kavro::playSound(kSoundRight);
    score += 1;
    rock->setColor(kAnswered);
    // After the third press nextRock is 3, the first value above 2; the first two presses leave
    // the world still.
    const bool scrolls = nextRock > kScrollFromRock;
    if (scrolls && groundPiece) {
        // The position is tested before the move. With each move finished, the ground goes 247,
        // 157, 67, -23, -113, -203. As -113 is still above the limit, it is the sixth scrolling
        // press, made at -203, that sends it off and starts the clouds.
        if (groundPiece->getPosition().y < kGroundGoneY) {
            groundPiece->runAction(engine::Sequence::create(engine::MoveBy::create(0.3f, {0, -kGroundStep}),
                                                            engine::RemoveSelf::create()));
            groundPiece = nullptr;  // once gone it moves no more and the clouds start once
            startClouds();
        } else {
            groundPiece->runAction(engine::MoveBy::create(0.3f, {0, -kGroundStep}));
        }
    }
    climb();
    if (scrolls) scrollWorld();
}

// The body and the bag have no pose pictures but must move with the rest. The pointers hold no
// references, so use the list at once and don't store it.
std::vector<Node*> sceneGame_8::climbers() const {
    std::vector<Node*> nodes = {gorillaHead.get(),      gorillaBody.get(),    gorillaLeftHand.get(),
                                gorillaRightHand.get(), gorillaLeftLeg.get(), gorillaRightLeg.get(),
                                gorillaBag.get()};
    if (petFigure) nodes.push_back(petFigure.get());
    return nodes;
}

// Loads the pictures of the pose that follows climbPose and stores its number for the next press.
// The first reach has no right hand or right leg picture, so those keep the ones from init.
void sceneGame_8::climb() {
    const climbRules::Pose& pose = climbRules::poseAfter(climbPose);
    climbPose = pose.next;
    gorillaHead->initWithFile(pose.head);
    gorillaLeftHand->initWithFile(pose.leftHand);
    gorillaLeftLeg->initWithFile(pose.leftLeg);
    if (pose.rightHand) gorillaRightHand->initWithFile(pose.rightHand);
    if (pose.rightLeg) gorillaRightLeg->initWithFile(pose.rightLeg);
    // Only the second right press gets here with climbs set. From the third on the world comes
    // down by the same kStep instead, which keeps the gorilla level with the rock being answered.
    if (pose.climbs)
        for (Node* node : climbers()) node->runAction(engine::MoveBy::create(0.2f, {0, climbRules::kStep}));

    // The two moves cancel out, so the bag ends in line with the body, whether or not it is
    // climbing at the same time. The pet's bob works the same way.
    gorillaBag->runAction(
        engine::Sequence::create(engine::MoveBy::create(0.1f, {0, 5}), engine::MoveBy::create(0.1f, {0, -5})));
    if (petFigure)
        petFigure->runAction(
            engine::Sequence::create(engine::MoveBy::create(0.1f, {0, 9}), engine::MoveBy::create(0.1f, {0, -9})));
}

void sceneGame_8::scrollWorld() {
    const Vec2 down{0, -climbRules::kStep};
    // The list grows while it is walked: a new top piece scrolls in the same pass.
    for (std::size_t i = 0; i < treeList.size(); ++i) {
        Sprite* piece = treeList[i].get();
        // Ends a scroll that is still running, so quick presses don't pile up moves on one piece.
        // A removal cut short here is given again just below, because the piece is still in the
        // list and still low enough.
        piece->stopAllActions();
        const float y = piece->getPosition().y;
        if (y <= kTreeGoneY) {
            // The piece leaves treeList only when the move is over, never during this walk, so the
            // indices stay valid.
            piece->runAction(engine::Sequence::create(
                engine::MoveBy::create(kScrollSeconds, down), engine::CallFunc::create([this, piece] {
                    // The scene still holds the piece after the list lets go of it, so the pointer
                    // is good for the line that follows.
                    std::erase_if(treeList, [piece](const auto& p) { return p.get() == piece; });
                    piece->removeFromParent();
                })));
            continue;
        }
        if (piece == newestTree.get() && y <= kTreeTopY) {
            // Both pieces are placed from y before the move and then scroll equally, which keeps
            // them 727 apart. The first scroll finds the piece at 435.5 and adds one at 1162.5;
            // that one must come down to 550 or lower before the next is added.
            if (Sprite* above = addSpriteTarget(gameScreen.get(), kTree, kTreeX, y + kTreePieceHeight, kTreeZ)) {
                newestTree = above;
                treeList.push_back(above);
                piece = treeList[i].get();  // the push may have moved the list
            }
        }
        piece->runAction(engine::MoveBy::create(kScrollSeconds, down));
    }

    // Must come before the loop, so that the new rock scrolls with the others, from 835 to 772,
    // and keeps its distance of one step.
    funcAddThings();

    for (const auto& rock : rockList) {
        // Rocks that scrolled away stay in the list (it counts the sides) but are out of the scene.
        if (!rock->getParent()) continue;
        // The first rock starts at 394 and stands at 394 - 5 x 63 = 79 after five scrolls, so the
        // sixth takes it down once more and removes it.
        if (rock->getPosition().y < kRockGoneY)
            rock->runAction(
                engine::Sequence::create(engine::MoveBy::create(kScrollSeconds, down), engine::RemoveSelf::create()));
        else
            rock->runAction(engine::MoveBy::create(kScrollSeconds, down));
    }
}

void sceneGame_8::funcAddThings() { addRock(climbRules::kNewRockY); }

// Called once, as the ground leaves. The tag tells callCloud which height band to draw from on
// later laps: 505 to 761 for the first cloud, 210 to 505 for the second.
void sceneGame_8::startClouds() {
    const char* pictures[2] = {"game_asset/9_cloud1.png", "game_asset/9_cloud2.png"};
    const int tags[2] = {kCloudHighTag, kCloudLowTag};
    for (int i = 0; i < 2; ++i) {
        const float x = static_cast<float>(-Kavro::randomKavro(130, 200));
        const float y = static_cast<float>(i == 0 ? Kavro::randomKavro(505, 761) : Kavro::randomKavro(210, 505));
        Sprite* cloud = addSpriteTarget(gameScreen.get(), pictures[i], x, y, 9);
        if (!cloud) continue;
        cloud->setTag(tags[i]);
        driftCloud(cloud);
    }
}

// Together with callCloud this forms an endless loop: drift, jump back to the left, drift again,
// with a new time of 10 to 15 seconds for each lap.
void sceneGame_8::driftCloud(Node* cloud) {
    cloud->runAction(engine::Sequence::create(engine::MoveBy::create(Kavro::randomFloat(10, 15), {kCloudTravel, 0}),
                                              engine::CallFuncN::create([this](Node* n) { callCloud(n); })));
}

void sceneGame_8::callCloud(Node* cloud) {
    engine::log("call cloud %d", cloud->getTag());
    const float x = static_cast<float>(-Kavro::randomKavro(130, 200));
    const int y = cloud->getTag() == kCloudHighTag ? Kavro::randomKavro(505, 761) : Kavro::randomKavro(210, 505);
    // Set before the drift starts, as MoveBy counts from where the node stands.
    cloud->setPosition(x, static_cast<float>(y));
    driftCloud(cloud);
}

// Clearing gameRunning stops presses and countdown during the fall. The pieces wait 1 second and
// drop for 0.5, so they are down well before funcGameOver comes at 2.2 seconds.
void sceneGame_8::fall() {
    Kavro::playSound(kSoundWrong);
    const climbRules::Pose& pose = climbRules::fallingPose();
    gorillaHead->initWithFile(pose.head);
    gorillaLeftHand->initWithFile(pose.leftHand);
    gorillaLeftLeg->initWithFile(pose.leftLeg);
    gorillaRightHand->initWithFile(pose.rightHand);
    gorillaRightLeg->initWithFile(pose.rightLeg);
    for (Node* node : climbers())
        node->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.0f), engine::MoveBy::create(0.5f, {0, -500})));
    if (petFigure) petFigure->addFaces(3);
    gameRunning = false;
    scheduleOnce(
        "funcGameOver", [this](float dt) { funcGameOver(dt); }, kFallenSeconds);
}

void sceneGame_8::funcGameOver(float) {
    if (gameEnded) return;
    trySubmitAchievement();
    Kavro::playSound(kSoundFallen);
    endGame(kWrongText);
}

// The flags of the tiers must be consecutive numbers from kFirstTier. A score of 65 passes 49 and
// 59, so it sets 16712 and 16713, and earns 65 / 80 x 6 = 4.875, cut to 4.
void sceneGame_8::trySubmitAchievement() {
    const int tiers = climbRules::tiersFor(score);
    for (int i = 0; i < tiers; ++i) setGameAchievement(kFirstTier + i);
    getExp(climbRules::expFor(score));
}
