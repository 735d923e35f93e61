// The choir game's flow: set-up, touches, rounds of playback and repetition, and the end.
#include "game/games/rizov_ezedo/sceneGame_12.h"

#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "game/games/rizov_ezedo/choirRules.h"
#include "game/services/Kavro.h"
#include "game/stage/pomelin.h"

namespace {

constexpr const char* kCorrect = "sound/sfxCorrect3.mp3";
constexpr const char* kWrong = "sound/sfxWrongPacifier.mp3";
constexpr const char* kClick = "sound/sfxClick.mp3";
constexpr const char* kScoreFont = "fonts/fntXX_25.fnt";

constexpr float kRoundStartSeconds = 1.0f;  // from a round's start to the playback's first tick
constexpr float kCorrectSoundSeconds = 0.5f;
constexpr float kGameOverSeconds = 1.0f;

}  // namespace

engine::Scene* sceneGame_12::scene() {
    engine::Scene* s = engine::Scene::create();
    // A layer that could not be created leaves the scene empty rather than null.
    if (sceneGame_12* layer = create()) s->addChild(layer);
    return s;
}

sceneGame_12* sceneGame_12::create() { return engine::createObject<sceneGame_12>(); }

bool sceneGame_12::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    scoreSuffix = "";
    higherIsBetter = true;
    coinRate = 0.8f;
    landscape = false;
    gameScreen = engine::Node::create();
    stage->addChild(gameScreen, 100);

    for (const char* sound :
         {kCorrect, kWrong, "sound/sfxGrabItem_1.mp3", "sound/sfxBabi.mp3", "sound/sfxAyam.mp3", "sound/sfxAnjing.mp3"})
        Kavro::cacheSound(sound);

    scoreLabel = addBMfontTarget(gameScreen, "Score : 0", kScoreFont, 292, 756, 72, staLeft);
    // A darker copy two units to the right and down, one layer below the label, forms the shadow;
    // both labels need each score change.
    scoreShadow = addBMfontTarget(gameScreen, "Score : 0", kScoreFont, 294, 754, 71, staLeft);
    if (scoreShadow) {
        scoreShadow->setOpacity(68);
        scoreShadow->setColor(engine::colors::black);
    }

    singerReady.fill(true);
    // Position 0 is a filler, so the first round's singer lands at 1 and both playIndex and
    // inputIndex count from 1.
    choirSequence.assign(1, choirRules::noSinger);
    choirLength = 0;
    playIndex = 0;
    inputIndex = 0;

    addScenery();
    addPet();
    addPig();
    addDog();
    addChicken();
    startCloud();
    // No round starts here: resetGame first runs when the start button is released in
    // onTouchesEnded.
    showInstruction("Rizov Ezedo", "Follow the Pomelin's choir with the animal.");
    return true;
}

void sceneGame_12::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic("sound/musicSomewhereSunny.mp3");
}

void sceneGame_12::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    checkButton(staTouchLocation(touches));
}

void sceneGame_12::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    checkButton(staTouchLocation(touches));
}

void sceneGame_12::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    const engine::Vec2 p = staTouchLocation(touches);
    engine::Sprite* b = initButton(p);
    // Testing b first keeps a touch that hit no button from matching an empty startButton.
    if (b && b == startButton.get()) {
        Kavro::playSound(kClick);
        endInstruction();
        resetGame();
        return;
    }
    if (dispatchFlowButton(b, &sceneGame_12::scene)) return;
    // A release on a button does not count as a singer tap too.
    if (b || !gameRunning) return;
    const int singer = choirRules::singerAt(p);
    if (singer == choirRules::noSinger) return;
    engine::log("%s", choirRules::singerName(singer));
    touchAnimals(singer);
}

void sceneGame_12::resetGame() {
    // Closes the player's turn first, so taps are ignored until choirTimered opens it again.
    gameRunning = false;
    ++choirLength;
    playIndex = 1;
    inputIndex = 1;
    // Growing by one keeps the earlier singers: when the length goes from 1 to 2, the size goes
    // from 2 to 3 and only position 2 is drawn.
    choirSequence.resize(choirLength + 1);
    choirSequence[choirLength] = Kavro::randomKavro(1, choirRules::kSingerCount);
    scheduleOnce(
        "resetGameTimered", [this](float) { resetGameTimered(); }, kRoundStartSeconds);
}

void sceneGame_12::resetGameTimered() {
    schedule(
        "choirTimered", [this](float dt) { choirTimered(dt); }, choirRules::kPlaybackSeconds);
}

void sceneGame_12::choirTimered(float) {
    if (gameEnded) {
        unschedule("choirTimered");
        return;
    }
    // The turn opens one tick after the last singer, 0.8 s later, when its 0.5 s pose is over and
    // it can be tapped. With length 2, the first two ticks sing and the third opens the turn.
    if (playIndex > choirLength) {
        gameRunning = true;  // the player's turn
        unschedule("choirTimered");
        return;
    }
    touchAnimals(choirSequence[playIndex]);
    ++playIndex;
}

// Playback and player taps share this path, and gameRunning tells them apart. Clearing singerReady
// before sing blocks the same singer until the end of its pose sets it again, so a tap in that
// time is neither sung nor judged.
void sceneGame_12::touchAnimals(int singerNumber) {
    if (singerNumber < 1 || singerNumber > choirRules::kSingerCount || !singerReady[singerNumber]) return;
    singerReady[singerNumber] = false;
    sing(singerNumber);
    if (!gameRunning) return;  // the choir's own playback

    switch (choirRules::judgeTap(choirSequence, inputIndex, choirLength, singerNumber)) {
    case choirRules::tapVerdict::wrong:
        // Ends the turn at once, so no further tap can score or schedule the end again during the
        // wait.
        gameRunning = false;
        scheduleOnce(
            "onGameOver", [this](float) { onGameOver(); }, kGameOverSeconds);
        break;
    case choirRules::tapVerdict::roundComplete:
        scheduleOnce(
            "playCorrect", [this](float) { playCorrect(); }, kCorrectSoundSeconds);
        ++score;
        for (engine::LabelBMFont* label : {scoreLabel.get(), scoreShadow.get()})
            if (label) label->setString(choirRules::scoreText(score));
        // Has to follow the judging, since it lengthens the sequence and moves inputIndex back to
        // 1.
        resetGame();
        break;
    case choirRules::tapVerdict::next: ++inputIndex; break;
    }
}

void sceneGame_12::playCorrect() { Kavro::playSound(kCorrect); }

void sceneGame_12::onGameOver() {
    if (gameEnded) return;
    Kavro::playSound(kWrong);
    // A score of 13 sets 16670, 16671 and 16672 and earns 4 experience, cut down from 4.33.
    for (int flag : choirRules::reachedTiers(score)) setGameAchievement(flag);
    getExp(choirRules::expForScore(score));
    endGame("Uh-oh you choose the wrong singer.");
}
