// The instruction and pause screens, pausing the stage's content and the buttons every game shares.

#include "game/stage/kavro_stage.h"

#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

namespace {

// Tags of the overlay pieces removed together when the instruction screen closes.
constexpr int kTagOverlayBackground = 1000;
constexpr int kTagTitle = 1001;
constexpr int kTagText = 1002;
constexpr int kTagBest = 1005;
constexpr int kTagTitleShadow = 1006;
constexpr int kTagTextShadow = 1007;

// Colour of the offset copies that shade puts behind the title and text; at opacity 33 of 255 they
// show at about 13 percent.
constexpr engine::Color3B kShadow = engine::colors::black;
constexpr std::uint8_t kShadowOpacity = 33;
constexpr float kTextWidth = 297;
constexpr float kTextWidthLandscape = 400;

constexpr const char* kClick = "sound/sfxClick.mp3";
constexpr float kLeaveSeconds = 0.5f;

/// Sets a label's wrapping width, centre alignment and top-centre anchor.
void wrapCentred(engine::LabelBMFont* label, float width) {
    if (!label) return;
    label->setWidth(width);
    label->setAlignment(engine::TextAlignment::Center);
    label->setAnchorPoint({0.5f, 1.0f});
}

void shade(engine::Node* node, std::uint8_t opacity) {
    if (!node) return;
    node->setColor(kShadow);
    node->setOpacity(opacity);
}

void place(engine::Node* node, float x, float y) {
    if (node) node->setPosition(x, y);
}

void tag(engine::Node* node, int value) {
    if (node) node->setTag(value);
}

// A null scene is logged and the current one stays, so callers can hand over a scene maker's
// result unchecked.
void changeTo(engine::Scene* scene) {
    if (!scene) {
        engine::log("no scene to change to");
        return;
    }
    Kavro::changeScene(scene, Kavro::transitionFade, kLeaveSeconds);
}

}  // namespace

// The currentGame slot holds an index into the same record array, and the entry at that index is
// the best score. An index outside the array gives null, so callers need a fallback. The pointer
// leads into the live record, which lets endGame store a new best through it.
int* kavro_stage::bestScoreEntry() {
    qwerty* q = qwerty::sharedQwerty();
    const int k = q->record[recordSlot::currentGame];
    if (k < 0 || k >= qwerty::kRecordSize) return nullptr;
    return &q->record[k];
}

void kavro_stage::showInstruction(const char* title, const char* text) {
    engine::Sprite* background = addSprite("bg/bgInstruction.png", 240, 400, 1000);
    if (background) {
        if (landscape) {
            background->initWithFile("bg/bgInstruction2.png");
            background->setRotation(90);
        }
        background->setOpacity(240);
        background->setTag(kTagOverlayBackground);
    }

    backButton = addSprite("ui/menuBack.png", 126, 670.5f, 1001);
    if (backButton) overlayButtons.push_back(backButton);
    startButton = addSprite("game_asset/0_buttStart.png", 240, 243, 1002);
    if (startButton) overlayButtons.push_back(startButton);

    engine::LabelBMFont* titleLabel = addBMfont(title, "fonts/fntXX_border_34.fnt", 240, 575, 1005, staCenter);
    tag(titleLabel, kTagTitle);
    // The shadow lies 2 units right and 2 down, one z step below the title, so it shows only
    // around the letters.
    engine::LabelBMFont* titleShadow = addBMfont(title, "fonts/fntXX_border_34.fnt", 242, 573, 1004, staCenter);
    tag(titleShadow, kTagTitleShadow);
    shade(titleShadow, kShadowOpacity);

    engine::LabelBMFont* textLabel = addBMfont(text, "fonts/fntXX_22.fnt", 240, 527, 1006, staCenter);
    tag(textLabel, kTagText);
    wrapCentred(textLabel, kTextWidth);
    engine::LabelBMFont* textShadow = addBMfont(text, "fonts/fntXX_22.fnt", 242, 527, 1005, staCenter);
    tag(textShadow, kTagTextShadow);
    wrapCentred(textShadow, kTextWidth);
    shade(textShadow, kShadowOpacity);

    const int* best = bestScoreEntry();
    engine::LabelBMFont* bestLabel = addBMfont(Kavro::eChar("%d%s", best ? *best : 0, scoreSuffix.c_str()),
                                               "fonts/fntXX_22.fnt", 240, 307, 1006, staCenter);
    tag(bestLabel, kTagBest);
    if (bestLabel) bestLabel->setScale(1.2f);

    // addSprite and addBMfont have already turned each piece by 90 degrees and mirrored its
    // portrait position, but the sideways layout is a different one, so the pieces are placed
    // again in final coordinates. The back button, for example, goes from (480 - 126, 800 - 670.5)
    // = (354, 129.5) to (420, 647).
    if (landscape) {
        place(backButton, 420, 647);
        place(startButton, 72, 388);
        place(titleLabel, 355, 392);
        place(titleShadow, 353, 390);
        place(textLabel, 316, 384);
        place(textShadow, 314, 382);
        if (textLabel) textLabel->setWidth(kTextWidthLandscape);
        if (textShadow) textShadow->setWidth(kTextWidthLandscape);
        place(bestLabel, 129, 383);
    }

    // The flags stop play and mark the overlay as open; instructionShown also makes showPause
    // refuse. pauseAll comes last and therefore halts the overlay pieces along with the game's
    // content.
    gameRunning = false;
    overlayMode = true;
    instructionShown = true;
    pauseAll();
}

void kavro_stage::endInstruction() {
    gameRunning = true;
    overlayMode = false;
    instructionShown = false;
    resumeAll();
    // The list is emptied before the sprites go, so it never names buttons that have left the
    // stage.
    overlayButtons.clear();
    if (backButton) backButton->removeFromParent();
    if (startButton) startButton->removeFromParent();
    backButton = nullptr;
    startButton = nullptr;
    // Every piece has a tag of its own, so one removal per tag clears the whole screen.
    for (int t : {kTagOverlayBackground, kTagTitle, kTagText, kTagBest, kTagTitleShadow, kTagTextShadow})
        stage->removeChildByTag(t);
}

// Acts as a toggle: a second call while the pause screen is up resumes the game. The sound comes
// before the checks, so it is heard even when the pause is refused.
void kavro_stage::showPause() {
    engine::log("sfxPause");
    Kavro::playSound("sound/sfxPause.mp3");
    if (gameEnded || instructionShown || pauseLocked) return;
    if (pauseScreenShown_) {
        endPause();
        return;
    }

    // Pausing works in every phase before the end: whatever was live stands still until resume,
    // and resuming gives back the phase that was paused (a game between its last move and its end
    // screen is not brought back to play).
    runningBeforePause_ = gameRunning;
    overlayBeforePause_ = overlayMode;
    pauseScreenShown_ = true;
    gameRunning = false;
    overlayMode = true;
    // The content is halted before the pause screen's own sprites are added, so these are not
    // among the paused children.
    pauseAll();
    freezeForPause();

    if (engine::Sprite* shade = addSprite("bg/bg_white.png", 240, 400, 1000)) {
        // Undoes the quarter turn that addSprite gives in landscape. The white picture is then
        // tinted black at opacity 216 of 255, dimming the stage to about 15 percent.
        shade->setRotation(0);
        shade->setOpacity(216);
        shade->setTag(kTagOverlayBackground);
        shade->setColor(engine::colors::black);
    }
    // Upright, the buttons form a column at x = 240; in landscape they form a row at y = 400, both
    // in steps of 78. addSprite mirrors the landscape values, so resume at x = 162 ends up at 318.
    const bool side = landscape;
    resumeButton = addSprite("game_asset/0_buttResume.png", side ? 162 : 240, side ? 400 : 488, 1002);
    restartButton = addSprite("game_asset/0_buttRestart.png", 240, side ? 400 : 410, 1002);
    quitButton = addSprite("game_asset/0_buttQuit.png", side ? 318 : 240, side ? 400 : 332, 1002);
    for (engine::Sprite* b : {restartButton.get(), resumeButton.get(), quitButton.get()})
        if (b) overlayButtons.push_back(b);
}

// Leaves gameRunning and overlayMode alone, because endGame calls it after setting its own values
// for them.
void kavro_stage::removePauseScreen() {
    stage->removeChildByTag(kTagOverlayBackground);
    overlayButtons.clear();
    // Clearing the members as well as the parent link drops the stage's references and keeps
    // dispatchFlowButton from matching a closed button.
    for (engine::RefPtr<engine::Sprite>* b : {&resumeButton, &restartButton, &quitButton}) {
        if (*b) (*b)->removeFromParent();
        *b = nullptr;
    }
    pauseScreenShown_ = false;
}

void kavro_stage::endPause() {
    // Resuming without a pause screen is a plain resume of play.
    gameRunning = pauseScreenShown_ ? runningBeforePause_ : true;
    // Both flags depend on pauseScreenShown_, which removePauseScreen resets, so that call has to
    // stay after them.
    overlayMode = pauseScreenShown_ ? overlayBeforePause_ : false;
    resumeAll();
    thawAfterPause();
    removePauseScreen();
}

// Covers the stage object's own timers and actions, which pauseAll misses because it visits only
// the children of the inner stage node.
void kavro_stage::freezeForPause() { pauseSchedulerAndActions(); }

void kavro_stage::thawAfterPause() { resumeSchedulerAndActions(); }

// Visits direct children only; the loop does not descend into nodes nested below them.
void kavro_stage::pauseAll() {
    for (engine::Node* child : stage->getChildren()) child->pauseSchedulerAndActions();
}

void kavro_stage::resumeAll() {
    for (engine::Node* child : stage->getChildren()) child->resumeSchedulerAndActions();
}

// Returns true when b was one of the shared buttons and has been acted on, false when the caller
// still has to deal with it.
bool kavro_stage::dispatchFlowButton(engine::Sprite* b, stageScenes::SceneMaker again) {
    // Buttons that are not on screen are null, so a null b would otherwise match the first of
    // them.
    if (!b) return false;
    if (b == startButton.get()) {
        Kavro::playSound(kClick);
        endInstruction();
    } else if (b == backButton.get() || b == quitButton.get()) {
        Kavro::playSound(kClick);
        changeTo(stageScenes::newRoomScene());
    } else if (b == againButton.get() || b == restartButton.get()) {
        Kavro::playSound(kClick);
        if (again) {
            changeTo(again());
        } else {
            // Without a maker the game is found from the currentGame slot, the same best-score
            // index that bestScoreEntry uses.
            changeTo(stageScenes::newGameScene(
                stageScenes::gameForBestScore(qwerty::sharedQwerty()->record[recordSlot::currentGame])));
        }
    } else if (b == pauseButton.get()) {
        showPause();
    } else if (b == resumeButton.get()) {
        Kavro::playSound(kClick);
        endPause();
    } else {
        return false;
    }
    return true;
}

// Goes through showPause, so the back key also closes the pause screen and does nothing but sound
// on the instruction and end screens.
void kavro_stage::keyBackClicked() { showPause(); }
