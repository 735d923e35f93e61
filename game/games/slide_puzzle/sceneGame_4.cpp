/*
 * Runs a 3 x 3 sliding picture puzzle in which `board` maps each cell to a piece number, 0 being
 * the hole. The start button leads to a timed scramble and then to play, and both move pieces
 * through tryMove(), with gameRunning telling them apart. A move changes the board at once and the
 * sprite follows, so the checks for marks and for the win run when the slide ends. Sprites are
 * tied to the board by their tag, which is the piece number.
 */
#include "game/games/slide_puzzle/sceneGame_4.h"

#include "engine/actions/Actions.h"
#include "game/services/Kavro.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kSlideSound = "sound/sfxSlidePuzzle.mp3";
constexpr const char* kWinSound = "sound/sfxSlidePuzzleMenang.mp3";
constexpr const char* kMusic = "sound/musicSomewhereSunny.mp3";
constexpr const char* kPictures[] = {"game_asset/5_image_1.png", "game_asset/5_image_2.png",
                                     "game_asset/5_image_3.png"};
constexpr engine::Color3B kBackground{225, 232, 95};

constexpr int kHoleCell = 8;
constexpr int kPieceZ = 10;
// A dragged piece is drawn below pieces that have not been picked up yet, at 10, and above those
// released earlier, at 2.
constexpr int kDraggedZ = 3;
constexpr int kReleasedZ = 2;
constexpr float kDragThreshold = 10;
constexpr float kScrambleStart = 1.0f;
constexpr float kScrambleStep = 0.1f;
constexpr float kEndDelay = 1.0f;
// A scramble step always finds a piece next to the hole within a few draws; this only guards the
// loop against a board that could not arise.
constexpr int kMostDrawsPerStep = 10000;

constexpr int kFirstTier = 16688;

}  // namespace

engine::Scene* sceneGame_4::scene() {
    engine::Scene* s = engine::Scene::create();
    if (sceneGame_4* layer = create()) s->addChild(layer);
    return s;
}

// Cells are numbered down each column: cell 5 is column 1, row 2, centred at (240, 150). Row 0 is
// the top one and y grows upwards, so the row is flipped.
engine::Vec2 sceneGame_4::cellCentre(int cell) {
    const int column = cell / slideRules::kSize;
    const int row = cell % slideRules::kSize;
    return {static_cast<float>(90 + 150 * column), static_cast<float>(150 + 150 * (slideRules::kSize - 1 - row))};
}

bool sceneGame_4::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    scoreSuffix = " Moves";
    higherIsBetter = false;
    coinBase = 30;
    coinRate = 1.32f;
    showScore();
    editScore();
    gameScreen = engine::Node::create();
    stage->addChild(gameScreen, 100);
    pauseButton = addSprite("game_asset/8_pause.png", 53, 750, 120);
    if (pauseButton) gameButtons.push_back(pauseButton);
    Kavro::cacheSound(kSlideSound);
    Kavro::cacheSound(kWinSound);

    // Chosen once here; randomBox() counts its steps against it.
    shuffleMoves = Kavro::randomKavro(20, 30);
    lastShuffleCell = -1;
    dragPiece = -1;

    if (engine::Sprite* background = addSprite("bg/bg_white.png", 240, 400, 0)) background->setColor(kBackground);
    movesLabel = addBMfont("Moves : 0", "fonts/fntHobo_30.fnt", 15, 643, 20, staLeft);

    const int r = Kavro::randomKavro(0, 100);
    // Draws 0 to 33 take the first picture, 34 to 66 the second and the rest the third.
    const char* picture = r < 34 ? kPictures[0] : r > 66 ? kPictures[2] : kPictures[1];
    int n = 0;
    for (int i = 0; i < slideRules::kSize; ++i) {
        for (int j = 0; j < slideRules::kSize; ++j) {
            // The last cell stays empty and becomes the hole, set after the loop.
            if (i == slideRules::kSize - 1 && j == slideRules::kSize - 1) continue;
            ++n;
            // Piece numbers run one ahead of the cells: column 1, row 0 is cell 3 and gets piece
            // 4.
            const int cell = slideRules::kSize * i + j;
            board[cell] = n;
            solution[cell] = n;
            engine::Sprite* piece = engine::Sprite::create(
                picture, engine::Rect(static_cast<float>(150 * i), static_cast<float>(150 * j), 150, 150));
            // The board already counts the piece here. Its entry in `pieces` stays null, which
            // touchBegan() and tryMove() both check for.
            if (!piece) continue;
            piece->setPosition(cellCentre(cell));
            // The tag n is how searchArray() later finds the cell this sprite is in.
            stage->addChild(piece, kPieceZ, n);
            if (engine::Sprite* check = engine::Sprite::create("game_asset/5_cek.png")) {
                check->setPosition(130, 130);
                // As a child the mark travels with its piece. It starts out right, since each
                // piece begins in its own cell.
                piece->addChild(check, 2, kCheckTag);
            }
            pieces[n] = piece;
        }
    }
    board[kHoleCell] = 0;
    solution[kHoleCell] = 0;

    showInstruction("Slide Puzzle", "Complete the image by moving the pieces into it's correct place.");
    return true;
}

void sceneGame_4::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic(kMusic);
}

// --- Touches ------------------------------------------------------------------------------------

void sceneGame_4::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    const engine::Vec2 p = staTouchLocation(touches);
    if (checkButton(p)) return;
    touchBegan(p);
}

void sceneGame_4::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    const engine::Vec2 p = staTouchLocation(touches);
    if (checkButton(p)) return;
    touchMoved(p);
}

void sceneGame_4::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    const engine::Vec2 p = staTouchLocation(touches);
    engine::Sprite* b = initButton(p);
    if (!b) {
        touchEnded(p);
        return;
    }
    // Lifting on a button ends a drag without a move, so the piece returns to where it was picked
    // up.
    releaseDrag(false);
    // Compared before the button is dispatched, so the answer does not depend on what the dispatch
    // does to startButton.
    const bool start = b == startButton.get();
    if (!dispatchFlowButton(b, &sceneGame_4::scene) || !start) return;
    // No play and no pause while the pieces are scrambled.
    gameRunning = false;
    // Held until randomBox() finishes the scramble.
    pauseLocked = true;
    scheduleOnce(
        "timerRandomBox", [this](float dt) { timerRandomBox(dt); }, kScrambleStart);
}

void sceneGame_4::onTouchesCancelled(const std::vector<engine::Touch*>&) { releaseDrag(false); }

// Picks up whichever piece lies under the finger, next to the hole or not; the release decides
// whether it may move. A drag in progress blocks a second one.
void sceneGame_4::touchBegan(engine::Vec2 p) {
    if (!gameRunning || dragPiece >= 0) return;
    for (int n = 1; n <= kPieceCount; ++n) {
        engine::Sprite* piece = pieces[n];
        if (!piece || !piece->boundingBox().containsPoint(p)) continue;
        if (piece->numberOfRunningActions() > 0) return;  // still sliding
        // Stored as the piece number minus one, so the sprite is pieces[dragPiece + 1], and -1
        // means no drag.
        dragPiece = n - 1;
        touchStart = p;
        pieceStart = piece->getPosition();
        stage->reorderChild(piece, kDraggedZ);
        return;
    }
}

// The piece follows the finger along the longer axis, at most maxDrag from its start. With a start
// at x 240 and a finger path of (120, 20), it is drawn at x 330 with y unchanged.
void sceneGame_4::touchMoved(engine::Vec2 p) {
    if (dragPiece < 0) return;
    engine::Sprite* piece = pieces[dragPiece + 1];
    const float dx = std::fabs(p.x - touchStart.x);
    const float dy = std::fabs(p.y - touchStart.y);
    if (dx <= kDragThreshold && dy <= kDragThreshold) return;
    const float most = static_cast<float>(maxDrag);
    if (dx > dy)
        piece->setPosition(pieceStart.x + std::copysign(std::min(dx, most), p.x - touchStart.x), pieceStart.y);
    else
        piece->setPosition(pieceStart.x, pieceStart.y + std::copysign(std::min(dy, most), p.y - touchStart.y));
}

void sceneGame_4::touchEnded(engine::Vec2) { releaseDrag(gameRunning); }

// Neither distance nor direction of the drag matters here: a plain tap on a piece beside the hole
// moves it too. The slide starts from wherever the piece was dropped.
void sceneGame_4::releaseDrag(bool maySlide) {
    if (dragPiece < 0) return;
    engine::Sprite* piece = pieces[dragPiece + 1];
    const bool moved = maySlide && tryMove(piece, searchArray(piece->getTag()));
    if (moved) {
        Kavro::playSound(kSlideSound);
        ++moves;
        score = moves;
        editScore();
        if (movesLabel) movesLabel->setString(Kavro::eChar("Moves : %d", moves));
    } else {
        piece->setPosition(pieceStart);
    }
    stage->reorderChild(piece, kReleasedZ);
    dragPiece = -1;
    touchStart = {};
    pieceStart = {};
}

// --- The board ----------------------------------------------------------------------------------

int sceneGame_4::searchNol() { return searchArray(0); }

int sceneGame_4::searchArray(int piece) {
    for (int cell = 0; cell < slideRules::kCells; ++cell)
        if (board[cell] == piece) return cell;
    return -1;
}

// `b` is the hole when tryMove() calls this, so lastTargetCell is where the piece is going.
void sceneGame_4::swapVar(int a, int b) {
    std::swap(board[a], board[b]);
    lastTargetCell = b;
}

bool sceneGame_4::boardSolved() const { return std::equal(std::begin(board), std::end(board), std::begin(solution)); }

// Refuses a cell that is off the board or not beside the hole, a null piece, and the piece the
// scramble moved last. That piece now borders the hole, and sliding it again would undo the step
// before.
bool sceneGame_4::tryMove(engine::Sprite* piece, int cell) {
    if (cell < 0 || cell >= slideRules::kCells || !piece || piece == lastMovedPiece.get()) return false;
    const int hole = searchNol();
    if (!slideRules::canSlide(hole, cell)) return false;
    const engine::Vec2 target = cellCentre(hole);
    // Not running means scrambling here: the slide takes shuffleTime, and its end updates the mark
    // without testing for a win.
    if (!gameRunning) {
        piece->runAction(
            engine::Sequence::create(engine::MoveTo::create(shuffleTime, target),
                                     engine::CallFuncN::create([this](engine::Node* n) { cekAnswer2(n); })));
        lastMovedPiece = piece;
    } else {
        piece->runAction(
            engine::Sequence::create(engine::MoveTo::create(slideTime, target),
                                     engine::CallFuncN::create([this](engine::Node* n) { cekAnswer(n); })));
    }
    movingPiece = piece;
    // The board is updated before the sprite arrives, so a move made during the slide already sees
    // the new hole.
    swapVar(cell, hole);
    return true;
}

void sceneGame_4::clicked(engine::Ref*) {}

// --- Scramble -----------------------------------------------------------------------------------

void sceneGame_4::timerRandomBox(float) {
    schedule(
        "randomBox", [this](float dt) { randomBox(dt); }, kScrambleStep);
}

void sceneGame_4::randomBox(float) {
    // A scramble that happens to leave the picture whole goes on until it is not.
    if (shuffleDone >= shuffleMoves && !boardSolved()) {
        // With 20 moves, the 21st call gets here at the earliest, one step after the last slide
        // began. That slide takes 0.08 s of the 0.1 s step, so the pieces are at rest when play
        // starts.
        unschedule("randomBox");
        gameRunning = true;
        // Lets the player move the piece that the scramble moved last.
        lastMovedPiece = nullptr;
        pauseLocked = false;
        return;
    }
    const int hole = searchNol();
    for (int draw = 0; draw < kMostDrawsPerStep; ++draw) {
        const int candidate = slideRules::scrambleCandidate(hole, static_cast<int>(lrand48() % 100));
        if (!slideRules::scrambleAccepts(candidate, lastShuffleCell)) continue;
        lastShuffleCell = candidate;
        // The candidate indexes the board before tryMove() checks its range, so scrambleAccepts()
        // must let through nothing but real cells. A refused piece leads to another draw.
        const bool moved = tryMove(pieces[board[candidate]], candidate);
        Kavro::playSound(kSlideSound);
        if (moved) break;
    }
    ++shuffleDone;
}

// --- Checks and the end -------------------------------------------------------------------------

void sceneGame_4::showCheck(engine::Node* piece) {
    if (!piece) return;
    engine::Node* check = piece->getChildByTag(kCheckTag);
    if (!check) return;
    const int cell = searchArray(piece->getTag());
    // A slide changes the cell of one piece, so refreshing the mark of that piece is enough.
    check->setVisible(cell >= 0 && board[cell] == solution[cell]);
}

void sceneGame_4::cekCentang() { showCheck(movingPiece); }

void sceneGame_4::cekAnswer(engine::Node* piece) {
    // Clearing gameRunning stops further moves and keeps another slide that ends during the delay
    // from scheduling the end twice.
    if (gameRunning && boardSolved()) {
        gameRunning = false;
        overlayMode = true;
        scheduleOnce(
            "timerEnd", [this](float dt) { timerEnd(dt); }, kEndDelay);
    }
    showCheck(piece);  // the piece whose slide just ended, even when another moved since
}

void sceneGame_4::cekAnswer2(engine::Node* piece) { showCheck(piece); }

void sceneGame_4::timerEnd(float) {
    if (gameEnded) return;
    const int tiers = slideRules::tiersForMoves(score);
    // Tier achievements have consecutive numbers, and each tier reached is granted: two tiers give
    // 16688 and 16689.
    for (int t = 0; t < tiers; ++t) setGameAchievement(kFirstTier + t);
    Kavro::playSound(kWinSound);
    endGame("Congratulations, you got it done!");
    if (const int exp = slideRules::experienceForMoves(score); exp > 0) getExp(exp);
}
