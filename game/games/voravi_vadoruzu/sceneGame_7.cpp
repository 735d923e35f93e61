/*
 * Runs a shell game on timers: items are shown, covered and shuffled, then one cup is picked. A
 * round is a chain of timers, from randomCups to funcEnableTouch and back until shufflesLeft runs
 * out, after which canPick lets onTouchesEnded call pick. The pick reveals the items, and
 * timerResetGame2 either ends the game or leads through timerResetGame into the next round. No
 * table records which cup is where: getCupsAt and slotOf read it from the cups' y, so a wait must
 * outlast the moves it covers. cupCount fixes the slot points and goes from 2 to 3 in the first
 * step of level 6.
 */
#include "game/games/voravi_vadoruzu/sceneGame_7.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "game/games/voravi_vadoruzu/CupShuffle.h"
#include "game/services/Kavro.h"
#include "game/stage/pomelin.h"

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr const char* kCup = "game_asset/8_cup.png";
constexpr const char* kEgg = "game_asset/8_egg.png";
constexpr const char* kPacifier = "game_asset/8_pacifier.png";
constexpr const char* kPaper = "game_asset/8_paper.png";
constexpr const char* kSoundRight = "sound/sfxCorrect2.mp3";
constexpr const char* kSoundWrong = "sound/sfxWrongPacifier.mp3";
constexpr const char* kSoundShuffle = "sound/sfxGlassPacifier.mp3";

/// The level whose first step brings in the third cup.
constexpr int kThirdCupLevel = 6;
constexpr float kJoinSeconds = 1.0f;
// 0.4 s longer than the join, so the three cups rest at their new slots before the next randomCups
// looks them up.
constexpr float kJoinWait = 1.4f;
// The lift and lowering in firstShowing take 0.5 + 0.2 + 1.0 + 0.2 = 1.9 s, which leaves 1.1 s
// before the shuffle.
constexpr float kFirstShowingSeconds = 3.0f;
constexpr float kRevealSeconds = 0.7f;
// Covers the 0.5 s hold and 0.2 s lowering in timerResetGame2; a value under 0.7 would let
// randomCups stop the cups in mid-air.
constexpr float kLowerAllSeconds = 1.0f;
// The next shuffle starts 0.7 + 1.0 = 1.7 s after a right pick, so showBibir runs about 0.4 s into
// it.
constexpr float kBibirBackSeconds = 2.1f;

constexpr float kPetScale = 1.28f;
constexpr float kPetScalePicking = 1.18f;
constexpr float kPetShiftPicking = 20;

// Tier thresholds: a score above the value earns the flag kFirstTier + index.
constexpr int kTierAbove[6] = {14, 17, 20, 24, 29, 39};

/// Wait, lift, wait, lower: the cup shows what lies under it.
engine::Action* liftAndLower(float waitBefore, float up, float hold, float down) {
    return engine::Sequence::create(engine::DelayTime::create(waitBefore),
                                    engine::MoveBy::create(up, {cupShuffle::kLift, 0}), engine::DelayTime::create(hold),
                                    engine::MoveBy::create(down, {-cupShuffle::kLift, 0}));
}

}  // namespace

engine::Scene* sceneGame_7::scene() {
    engine::Scene* s = engine::Scene::create();
    if (sceneGame_7* layer = create()) s->addChild(layer);
    return s;
}

sceneGame_7* sceneGame_7::create() { return engine::createObject<sceneGame_7>(); }

// Cups and items are required: a missing one fails init, since later code uses them without a
// check. The pet, its mouth overlay and the labels are optional and tested where they are used.
bool sceneGame_7::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    // Starts at 1 like level, and pick raises both together, so the score is also the number of
    // the round in play.
    score = 1;
    scoreSuffix = "";
    higherIsBetter = true;
    coinRate = 1.28f;
    landscape = true;
    gameScreen = engine::Node::create();
    stage->addChild(gameScreen, 100);

    Kavro::cacheSound(kSoundRight);
    Kavro::cacheSound(kSoundWrong);
    Kavro::cacheSound(kSoundShuffle);

    // Positions given to addSpriteTarget go through the sideways mapping; positions set afterwards
    // are gameScreen's own.
    engine::Node* screen = gameScreen.get();
    addSpriteTarget(screen, "game_asset/8_bg.jpg", 240, 400, 0);
    addSpriteTarget(screen, "game_asset/8_frame.png", 240, 400, 5);
    pauseButton = addSpriteTarget(screen, "game_asset/8_pause.png", 48.5f, 61.5f, 15);
    if (pauseButton) gameButtons.push_back(pauseButton);

    const Vec2 p0 = getPositionCups(0), p1 = getPositionCups(1), p2 = getPositionCups(2);
    eggCup = addSpriteTarget(screen, kCup, p0.x, p0.y, 15);
    pacifierCup = addSpriteTarget(screen, kCup, p1.x, p1.y, 15);
    paperCup = addSpriteTarget(screen, kCup, p2.x, p2.y, 15);
    if (!eggCup || !pacifierCup || !paperCup) return false;
    gameButtons.push_back(eggCup);
    gameButtons.push_back(pacifierCup);
    const char* items[3] = {kEgg, kPacifier, kPaper};
    for (int i = 0; i < 3; ++i) {
        // Index i is a slot, not a kind of item: showObject later swaps the picture to match the
        // cup standing there.
        slotItem[i] = addSpriteTarget(screen, items[i], 480 - cupShuffle::kItemX, getPositionCups(i).y, 10);
        if (!slotItem[i]) return false;
        slotItem[i]->setVisible(false);
    }

    // These are the slot points that getCupsAt and slotOf compare against, so both cups must stand
    // on them before the first shuffle.
    eggCup->setPosition(getPositionCups(0));
    pacifierCup->setPosition(getPositionCups(1));
    slotItem[0]->setPositionY(getPositionCups(0).y);
    slotItem[1]->setPositionY(getPositionCups(1).y);
    paperCup->setOpacity(0);  // it stands at no slot until it joins at level 6

    petFigure = pomelin::createPomelin();
    if (petFigure) {
        petFigure->setScale(kPetScale);
        petFigure->setRotation(90);
        petFigure->setPosition(82.5f, 560);
        screen->addChild(petFigure.get(), 4);
        for (int part : {0, 1, 8, 7, 3, 4, 10, 11}) petFigure->addParts(part);
        petRestX_ = petFigure->getPosition().x;
    }
    mouthOverlay = addSpriteTarget(screen, "game_asset/8_mulut.png", 208.5f, 243.5f, 4);
    if (mouthOverlay) mouthOverlay->setScale(kPetScale);

    roundLabel[0] = addBMfontTarget(screen, "Round \n0", "fonts/fntXX_32.fnt", 45, 617, 21, staCenter);
    roundLabel[1] = addBMfontTarget(screen, "Round \n0", "fonts/fntXX_32.fnt", 47, 619, 20, staCenter);
    if (roundLabel[1]) {
        roundLabel[1]->setOpacity(63);
        roundLabel[1]->setColor(engine::colors::black);
    }
    for (auto& label : roundLabel)
        if (label) label->setAlignment(engine::TextAlignment::Center);
    editScore8();

    showInstruction("Voravi Vadoruzu", "Find my pacifer in one of the cups!");
    return true;
}

void sceneGame_7::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic("sound/musicFluffingDuck.mp3");
}

void sceneGame_7::keyBackClicked() {
    kavro_stage::keyBackClicked();
    contentPause_.follow(*this);
}

void sceneGame_7::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    const Vec2 p = staTouchLocation(touches);
    engine::log("location touch %f, %f", p.x, p.y);
    checkButton(p);
}

void sceneGame_7::onTouchesMoved(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

// Cups are tested first and take the release even while picks are blocked, so a tap during the
// shuffle starts no pick. Testing b before comparing it keeps a release on no button from matching
// a null startButton.
void sceneGame_7::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    Sprite* b = initButton(staTouchLocation(touches));
    if (b && (b == eggCup.get() || b == pacifierCup.get() || b == paperCup.get())) {
        if (canPick) pick(b);
    } else if (b && b == startButton.get()) {
        dispatchFlowButton(b, &sceneGame_7::scene);
        // Leads into round 1; later rounds come from timerResetGame2 and skip this showing.
        firstShowing();
    } else {
        dispatchFlowButton(b, &sceneGame_7::scene);
    }
    contentPause_.follow(*this);
}

void sceneGame_7::onTouchesCancelled(const std::vector<engine::Touch*>&) {
    buttonGoNormal(selectedButton.get());
    selectedButton = nullptr;
}

// The cups still stand in their starting order, so the pictures set by init are right without
// showObject.
void sceneGame_7::firstShowing() {
    slotItem[0]->setVisible(true);
    slotItem[1]->setVisible(true);
    eggCup->runAction(liftAndLower(0.5f, 0.2f, 1.0f, 0.2f));
    pacifierCup->runAction(liftAndLower(0.5f, 0.2f, 1.0f, 0.2f));
    scheduleOnce(
        "timerResetGame", [this](float dt) { timerResetGame(dt); }, kFirstShowingSeconds);
}

void sceneGame_7::timerResetGame(float) { resetGame(); }

// The items are hidden before the cups move, since an item stays at its slot while its cup leaves.
void sceneGame_7::resetGame() {
    engine::log("reset game");
    canPick = false;
    for (auto& item : slotItem) item->setVisible(false);
    randomCups();
}

// Finds the cups, draws a random step for the level, starts its moves and schedules
// funcEnableTouch for when they are done. At level 6 with two cups in play the joining takes the
// place of the step.
void sceneGame_7::randomCups() {
    moveTime = cupShuffle::moveTimeFor(level);
    // Read before a move starts, so m.from below means the slots as they were before the step.
    // With two cups in play slots 1 and 2 share a point, so the same cup fills both entries.
    Sprite* cups[3] = {getCupsAt(0), getCupsAt(1), getCupsAt(2)};
    for (Sprite* cup : cups) {
        cup->stopAllActions();
        // A press animation cut short would leave the cup a little too big; a cup still under the
        // finger is put back by its release.
        if (cup != selectedButton.get()) cup->setScale(1.0f);
    }
    Kavro::playSound(kSoundShuffle);

    float wait = 0;
    const cupShuffle::ShuffleStep* step = nullptr;
    if (level < kThirdCupLevel) {
        const int r = Kavro::randomKavro(0, cupShuffle::kTwoCupSteps - 1);
        engine::log("rdGerak dibawah 6 = %d", r);
        step = &cupShuffle::twoCupStep(r);
    } else if (level == kThirdCupLevel && cupCount == 2) {
        engine::log("countCups 2 stop");
        addThirdCup(cups[0], cups[1]);
        wait = kJoinWait;
    } else {
        const int r = Kavro::randomKavro(0, cupShuffle::kThreeCupSteps - 1);
        engine::log("rdGerak = %d", r);
        step = &cupShuffle::threeCupStep(r);
    }
    // Null after the joining, which has set its own wait.
    if (step) {
        for (int i = 0; i < step->count; ++i) {
            const cupShuffle::CupMove& m = step->moves[i];
            if (m.side == 0)
                straightMove(cups[m.from], m.to);
            else
                movesCup(cups[m.from], m.to, m.side);
        }
        // At level 1 moveTime is 0.195, so a straight step waits 0.41 s and a step with an arc
        // 0.605 s. The spare 0.02 s lets the moves land before the next lookup.
        wait = cupShuffle::stepWait(moveTime, step->arc());
    }
    scheduleOnce(
        "funcEnableTouch", [this](float dt) { funcEnableTouch(dt); }, wait);
}

// The caller must find c0 and c1 while cupCount is still 2, because they stand at the two-cup
// points; after the change getPositionCups gives the three-cup points they move to.
void sceneGame_7::addThirdCup(Sprite* c0, Sprite* c1) {
    cupCount = 3;
    // Level 6 begins with 6, so this makes seven passes: the joining and six shuffles.
    shufflesLeft += 1;  // the joining is no shuffle step of its own
    gameButtons.push_back(paperCup);
    c0->runAction(engine::MoveTo::create(kJoinSeconds, getPositionCups(0)));
    c1->runAction(engine::MoveTo::create(kJoinSeconds, getPositionCups(1)));
    paperCup->stopAllActions();
    paperCup->setPosition(getPositionCups(2));
    paperCup->setOpacity(0);
    paperCup->runAction(engine::FadeIn::create(kJoinSeconds));
    slotItem[0]->setPositionY(getPositionCups(0).y);
    slotItem[1]->setPositionY(getPositionCups(1).y);
}

// The count is tested as it was before the decrement: at level 2 it is 2 and another step runs,
// then 1 and picking opens, so level n gets n shuffle steps.
void sceneGame_7::funcEnableTouch(float) {
    const int before = shufflesLeft;
    shufflesLeft -= 1;
    if (before >= 2)
        randomCups();
    else
        canPick = true;
}

Vec2 sceneGame_7::getPositionCups(int i) { return cupShuffle::slotPoint(cupCount, i); }

// The comparison is exact. Lifting a cup changes x alone, so a lifted cup is still found, but a
// cup between two slots matches nothing and the call falls through to the paper cup. Ask between
// steps, not during one.
Sprite* sceneGame_7::getCupsAt(int i) {
    const float y = getPositionCups(i).y;
    if (eggCup->getPosition().y == y) return eggCup.get();
    if (pacifierCup->getPosition().y == y) return pacifierCup.get();
    return paperCup.get();
}

int sceneGame_7::slotOf(const Sprite* cup) const {
    for (int i = 0; i < cupCount; ++i)
        if (cup->getPosition().y == cupShuffle::slotPoint(cupCount, i).y) return i;
    return -1;
}

// Lasts two legs, so beside an arc in the same step this cup lands one moveTime earlier.
void sceneGame_7::straightMove(Sprite* cup, int slot) {
    cup->runAction(engine::MoveTo::create(2 * moveTime, getPositionCups(slot)));
}

// Goes out, along and back: with sideOffset 100 a cup at x 110.5 moves to 210.5 or 10.5, travels
// along the row at that x and returns to 110.5. The start is read at the call, so the cup must be
// at rest.
void sceneGame_7::movesCup(Sprite* cup, int slot, int side) {
    const float s = side > 0 ? sideOffset : -sideOffset;
    const Vec2 from = cup->getPosition();
    const Vec2 to = getPositionCups(slot);
    cup->runAction(engine::Sequence::create(engine::MoveTo::create(moveTime, {from.x + s, from.y}),
                                            engine::MoveTo::create(moveTime, {to.x + s, to.y}),
                                            engine::MoveTo::create(moveTime, to)));
}

// From level 1 a right pick gives score 2, level 2 and shufflesLeft 2. A wrong pick leaves the
// score alone and sets lost, which timerResetGame2 acts on after the reveal.
void sceneGame_7::pick(Sprite* cup) {
    if (cup == pacifierCup.get()) {
        Kavro::playSound(kSoundRight);
        score += 1;
        level += 1;
        shufflesLeft = level;
        if (petFigure) petFigure->makeExpression(1);
        hideBibir();
        scheduleOnce(
            "showBibir", [this](float dt) { showBibir(dt); }, kBibirBackSeconds);
    } else {
        Kavro::playSound(kSoundWrong);
        if (petFigure) petFigure->addFaces(8);
        hideBibir();
        lost = true;
    }
    // Blocks a second pick during the reveal; funcEnableTouch opens picking again.
    canPick = false;
    editScore8();
    showObject();
    cup->runAction(engine::MoveBy::create(0.4f, {cupShuffle::kLift, 0}));
    scheduleOnce(
        "timerResetGame2", [this](float dt) { timerResetGame2(dt); }, kRevealSeconds);
}

void sceneGame_7::showObject() {
    slotItem[0]->setVisible(true);
    slotItem[1]->setVisible(true);
    const std::pair<Sprite*, const char*> under[3] = {
        {eggCup.get(), kEgg}, {pacifierCup.get(), kPacifier}, {paperCup.get(), kPaper}};
    for (const auto& [cup, picture] : under) {
        // A cup at no slot gives -1, and its picture is skipped.
        const int slot = slotOf(cup);
        if (slot >= 0) slotItem[slot]->initWithFile(picture);
    }
    if (cupCount == 3) {
        slotItem[2]->setVisible(true);
        // The item of slot 2 gets its three-cup y here, as addThirdCup places just the first two.
        slotItem[2]->setPositionY(getPositionCups(2).y);
    }
}

void sceneGame_7::timerResetGame2(float) {
    if (lost) {
        gameOver();
        return;
    }
    for (Sprite* cup : {eggCup.get(), pacifierCup.get(), paperCup.get()}) {
        // Set outright rather than moved by a distance, so the picked cup, already up, and the
        // others share x 210.5 and the move down brings them to 110.5.
        cup->setPositionX(cupShuffle::kCupX + cupShuffle::kLift);
        cup->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                engine::MoveBy::create(0.2f, {-cupShuffle::kLift, 0})));
    }
    scheduleOnce(
        "timerResetGame", [this](float dt) { timerResetGame(dt); }, kLowerAllSeconds);
}

void sceneGame_7::gameOver() {
    if (gameEnded) return;
    // The bounds are exclusive: 14 earns nothing, while 21 passes 14, 17 and 20 and earns flags
    // 16706 to 16708.
    for (int i = 0; i < 6; ++i)
        if (score > kTierAbove[i]) setGameAchievement(kFirstTier + i);
    endGame(kLostText);
    // A score of 10 gives 10 / 25 x 6 = 2.4, cut to 2.
    getExp(static_cast<int>(static_cast<float>(score) / 25.0f * 6.0f));
}

void sceneGame_7::editScore8() {
    engine::log("edit score 8");
    for (auto& label : roundLabel)
        if (label) label->setString(Kavro::eChar("Round %d", score));
}

// Works from petRestX_, so the shifted x is 82.5 + 20 = 102.5. After a wrong pick showBibir is not
// scheduled and the pet stays this way.
void sceneGame_7::hideBibir() {
    if (!petFigure) return;
    // Hiding twice before the pacifier comes back shifts the pet once.
    petFigure->setScale(kPetScalePicking);
    petFigure->setPositionX(petRestX_ + kPetShiftPicking);
    if (mouthOverlay) mouthOverlay->setVisible(false);
}

void sceneGame_7::showBibir(float) {
    if (!petFigure) return;
    petFigure->setScale(kPetScale);
    petFigure->setPositionX(petRestX_);
    if (mouthOverlay) mouthOverlay->setVisible(true);
}
