/*
 * Plays a sliding number game on a 4 x 4 grid of tile values, drawn by throwaway sprites. A touch
 * on the board records its start; when it lifts, the path becomes a direction and move() changes
 * the grid, adds a tile and has actuate() rebuild the sprites. The grid is the truth: each redraw
 * reads it, and the animations come from what a tile remembers of its last swipe. So
 * prepareTiles() has to run before a swipe changes anything, and actuate() after the new tile is
 * in. A locked board is noticed at the end of a swipe but ends the game when a later touch lifts.
 */
#include "game/games/rodizu_zizavo/sceneGame_1.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/services/Kavro.h"

#include <cmath>

namespace {

constexpr const char* kSlideSound = "sound/sfxSlideGame.mp3";
constexpr const char* kTileBox = "game_asset/1_tileBox.png";
constexpr const char* kTileFont = "fonts/game_1_font.fnt";

/// How far, in design units, a finger must move along an axis for a swipe.
constexpr float kSwipeThreshold = 2;
/// Experience: six points for a score of 8192.
constexpr float kExpScore = 8192;
constexpr float kExpPoints = 6;

struct TileLook {
    int value;
    engine::Color3B box;
    engine::Color3B label;
    float labelScale;
};
constexpr engine::Color3B kDarkText{119, 110, 101};
constexpr engine::Color3B kLightText{249, 246, 242};
//  value  box tint            label tint   label scale
constexpr TileLook kTileLooks[] = {
    {2, {238, 228, 218}, kDarkText, 1},        {4, {237, 224, 200}, kDarkText, 1},
    {8, {242, 177, 121}, kLightText, 1},       {16, {245, 149, 99}, kLightText, 1},
    {32, {246, 124, 95}, kLightText, 1},       {64, {246, 94, 59}, kLightText, 1},
    {128, {237, 207, 114}, kLightText, 0.85f}, {256, {237, 204, 97}, kLightText, 0.85f},
    {512, {237, 200, 80}, kLightText, 0.85f},  {1024, {237, 197, 63}, kLightText, 0.65f},
    {2048, {237, 194, 46}, kLightText, 0.65f},
};
// Stands in for values missing from the table, so 4096 and above share one dark box and the
// smallest label.
constexpr TileLook kBigTileLook{0, {60, 58, 50}, kLightText, 0.65f};

const TileLook& lookOf(int value) {
    for (const TileLook& look : kTileLooks)
        if (look.value == value) return look;
    return kBigTileLook;
}

// Reaching `score` is enough for the achievement, and checkEnd() tests each row, so a high score
// also earns the lower ones.
struct Tier {
    int score;
    int achievement;
};
//  final score  achievement
constexpr Tier kTiers[] = {
    {1024, 16664}, {2048, 16665}, {4096, 16666}, {8192, 16667}, {12288, 16668}, {24576, 16669},
};

/// 4 when the draw is above 89 (11 of 101 outcomes), else 2.
int newTileValue(int draw) { return draw > 89 ? 4 : 2; }

}  // namespace

engine::Scene* sceneGame_1::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (sceneGame_1* layer = create()) scene->addChild(layer);
    return scene;
}

sceneGame_1* sceneGame_1::create() { return engine::createObject<sceneGame_1>(); }

bool sceneGame_1::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    higherIsBetter = true;
    coinRate = 0.004f;
    showScore();
    editScore();
    gameScreen = engine::Node::create();
    stage->addChild(gameScreen, 100);
    pauseButton = addSprite("game_asset/0_buttPause.png", 53, 750, 120);
    if (pauseButton) gameButtons.push_back(pauseButton);
    Kavro::cacheSound(kSlideSound);
    // Has to be set before getPost() is used in the loop below and before setup() builds the grid.
    // The order arrays in move() are fixed at four entries, so another size needs changes there
    // too.
    size = 4;

    if (engine::Sprite* background = addSprite("bg/bg_white.png", 240, 400, 0)) background->setColor({250, 248, 239});
    if (engine::Sprite* board = addSprite("game_asset/1_tileBig.png", 240, 327, 3)) board->setColor({187, 173, 160});
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // Tiles take their place from the same getPost(), which is what makes them cover these
            // faint empty cells exactly.
            const engine::Vec2 p = getPost(float(i), float(j));
            if (engine::Sprite* cell = addSprite(kTileBox, p.x, p.y, 5)) {
                cell->setColor({238, 228, 218});
                cell->setOpacity(130);
            }
        }
    }
    // Needs gameScreen and size, because it ends by drawing the start tiles.
    setup();
    showInstruction("Rodizu Zizavo",
                    "Combine same number and get the better one. \nSwipe to which direction you want.");
    return true;
}

void sceneGame_1::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic("sound/musicMontauk.mp3");
}

void sceneGame_1::restartGame() { setup(); }

// Serves both the first game and a restart. The grid is replaced before tiles are added, and
// actuate() clears the sprites of the previous board.
void sceneGame_1::setup() {
    grid = Grid::create(size);
    score = 0;
    over = false;
    gameRunning = true;
    addStartTiles();
    actuate();
}

bool sceneGame_1::isGameTerminated() { return over; }

void sceneGame_1::addStartTiles() {
    for (int i = 1; i <= 2; ++i) {
        engine::log("addStartTiles %d", i);
        // randomAvailableCell() is asked for a cell after this check has found one free.
        if (!grid->cellsAvailable()) continue;
        const int draw = Kavro::randomKavro(0, 100);
        const engine::Vec2 cell = grid->randomAvailableCell();
        engine::log("randomCell %f, %f", cell.x, cell.y);
        grid->insertTile(Tiles::create(cell, newTileValue(draw)));
    }
}

void sceneGame_1::addRandomTiles() {
    if (!grid->cellsAvailable()) return;
    const int draw = Kavro::randomKavro(0, 100);
    Tiles* tile = Tiles::create(grid->randomAvailableCell(), newTileValue(draw));
    // A new tile does not slide: it is drawn at its previous position and grows there. Saving the
    // current cell makes that the right place.
    tile->savePosition();
    // Makes addTiles() fade and bounce the tile in after the others have slid.
    tile->isNew = true;
    grid->insertTile(tile);
}

// Nothing lasting may hang under gameScreen, since each redraw empties it. Sprites of an
// unfinished animation go too, and the new ones start from the tiles' saved cells.
void sceneGame_1::actuate() {
    gameScreen->removeAllChildren();
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            Tiles* tile = grid->cells[x][y];
            // A free cell still holds a tile object, with a value below 1, so the pointer is read
            // without a null check.
            if (tile->value < 1) continue;
            if (!tile->mergedFrom.empty()) {
                // The two parts are drawn sliding into the cell while their sum waits hidden.
                // Without them a merge would show no movement, because they are no longer in the
                // grid.
                for (const engine::RefPtr<Tiles>& part : tile->mergedFrom) addTiles(part, 2);
                addTiles(tile, 1);
            } else {
                addTiles(tile, 0);
            }
        }
    }
}

// Builds a box and a label that start at the tile's previous cell and gives both the same
// animation. The 0.2 s slide is the common clock: new and merged tiles wait that long, so they
// appear when the moving ones arrive.
void sceneGame_1::addTiles(Tiles* tile, int mode) {
    const TileLook& look = lookOf(tile->value);
    const engine::Vec2 from = getPost(tile->previousPosition.x, tile->previousPosition.y);
    const engine::Vec2 to = getPost(tile->x, tile->y);
    // Merged-away tiles use layers 10 and 11 and the others 14 and 15, so the parts vanish beneath
    // the tile that replaces them.
    const int z = mode == 2 ? 10 : 14;

    engine::Sprite* box = addSpriteTarget(gameScreen, kTileBox, from.x, from.y, float(z));
    engine::LabelBMFont* label = addBMfontTarget(gameScreen, Kavro::eChar("%d", tile->value), kTileFont, from.x, from.y,
                                                 float(z + 1), staCenter);
    if (box) box->setColor(look.box);
    if (label) {
        label->setColor(look.label);
        label->setScale(look.labelScale);
    }

    // Read once for both nodes and cleared at once, so the next redraw slides this tile like an
    // old one.
    const bool isNew = tile->isNew;
    tile->isNew = false;
    for (engine::Node* node : {static_cast<engine::Node*>(box), static_cast<engine::Node*>(label)}) {
        if (!node) continue;
        // The label has its own resting scale, and the animations must end on it. A 128 label, for
        // instance, pops from 0.85 to 1.0 and back to 0.85.
        const float s = node == label ? look.labelScale : 1.0f;
        if (isNew) {
            node->setScale(0.5f);
            node->setOpacity(0);
            node->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeIn::create(0),
                                                     engine::EaseBounceOut::create(engine::ScaleTo::create(0.3f, s))));
        } else if (mode == 0) {
            node->runAction(engine::EaseIn::create(engine::MoveTo::create(0.2f, to), 2));
        } else if (mode == 1) {
            node->setOpacity(0);
            node->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeIn::create(0),
                                                     engine::ScaleTo::create(0.05f, s + 0.15f),
                                                     engine::ScaleTo::create(0.15f, s)));
        } else {
            // The parts exist for this one slide, so each node removes itself when it arrives.
            node->runAction(engine::Sequence::create(
                engine::EaseIn::create(engine::MoveTo::create(0.2f, to), 2),
                engine::CallFuncN::create([this](engine::Node* done) { destroyAfterCall(done); })));
        }
    }
}

// Rows count downwards while design y grows upwards, hence the minus: cell (0, 0) is at (66, 502)
// and cell (3, 3) at (414, 154).
engine::Vec2 sceneGame_1::getPost(float x, float y) { return {66 + 116 * x, 502 - 116 * y}; }

// Forgets the previous swipe. A leftover mergedFrom would block a merge in this swipe and replay
// the old one on screen, and a leftover handled would keep the tile from moving.
void sceneGame_1::prepareTiles() {
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            Tiles* tile = grid->cells[x][y];
            if (tile->value < 1) continue;
            tile->savePosition();
            tile->handled = false;
            tile->mergedFrom.clear();
        }
    }
}

// The tile leaves its old cell while it still carries that cell's coordinates, and goes back in
// once they are updated.
void sceneGame_1::moveTile(Tiles* tile, engine::Vec2 cell) {
    engine::RefPtr<Tiles> keep = tile;  // the board may hold its only reference
    grid->removeTile(tile);
    tile->updatePosition(cell);
    grid->insertTile(tile);
}

// Visits the cells starting from the side the tiles move towards, so each tile meets neighbours
// that have already settled. Swiping 2 2 4 0 left merges the twos into a 4 in column 0 and stops
// the old 4 in column 1, giving 4 4 0 0 and 4 points; the second pair has to wait for another
// swipe.
void sceneGame_1::move(int direction) {
    if (isGameTerminated()) return;
    Kavro::playSound(kSlideSound);

    const engine::Vec2 vector = getVector(direction);
    int xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        // Moving right reads columns 3, 2, 1, 0. In the usual order the left tile would be stopped
        // by a neighbour that has yet to move.
        xs[i] = vector.x == 1 ? 3 - i : i;
        ys[i] = vector.y == 1 ? 3 - i : i;
    }
    prepareTiles();

    bool moved = false;
    for (int x : xs) {
        for (int y : ys) {
            const engine::Vec2 cell{float(x), float(y)};
            engine::RefPtr<Tiles> tile = grid->cellContent(cell);
            // A tile that slid into a cell visited later must not be processed again.
            if (tile->value <= 0 || tile->handled) continue;
            tile->handled = true;

            const FarthestPosition positions = findFarthestPosition(cell, vector);
            // This may be a cell beyond the edge, and the result is read without a null check, so
            // cellContent() has to answer with a tile whose value is below 1 there.
            Tiles* other = grid->cellContent(positions.second);
            // The comparison with the tile itself matters for an unknown direction: its zero
            // vector makes the cell its own neighbour. An empty mergedFrom limits a tile to one
            // merge per swipe.
            if (other->value >= 1 && other != tile.get() && other->value == tile->value && other->mergedFrom.empty()) {
                Tiles* merged = Tiles::create(positions.second, tile->value * 2);
                // Holds both parts before insertTile() puts the sum in the cell of `other`.
                merged->mergedFrom = {tile, other};
                merged->savePosition();
                grid->insertTile(merged);
                grid->removeTile(tile);
                // The tile is out of the grid by now; its new position is where its sprite slides
                // to, and it also makes the test below count the merge as a move.
                tile->updatePosition(positions.second);
                score += merged->value;
                editScore();
            } else {
                moveTile(tile, positions.first);
            }
            if (!positionEqual(cell, tile->position())) moved = true;
        }
    }

    // A swipe that shifts nothing costs nothing: no tile is added and the sprites stay as they
    // are.
    if (!moved) return;
    engine::log("going moved");
    addRandomTiles();
    actuate();
    // Tested after the new tile is placed, since that tile may fill the last free cell.
    over = !movesAvailable();
    engine::log(over ? "over = true" : "over = false");
}

engine::Vec2 sceneGame_1::getVector(int direction) {
    switch (direction) {
    case 0: return {0, -1};
    case 1: return {1, 0};
    case 2: return {0, 1};
    case 3: return {-1, 0};
    default: return {0, 0};
    }
}

// Steps along the vector until the next cell is outside or occupied. From column 0 moving right,
// with columns 1 and 2 free and 3 taken, it returns columns 2 and 3. The bounds are tested before
// the cell is looked up, and the equality test stops a zero vector from looping forever on a free
// cell.
sceneGame_1::FarthestPosition sceneGame_1::findFarthestPosition(engine::Vec2 cell, engine::Vec2 vector) {
    engine::Vec2 previous;
    do {
        previous = cell;
        cell = previous + vector;
    } while (grid->withinBounds(cell) && grid->cellAvailable(cell) && !positionEqual(cell, previous));
    return {previous, cell};
}

bool sceneGame_1::positionEqual(engine::Vec2 a, engine::Vec2 b) { return a.x == b.x && a.y == b.y; }

bool sceneGame_1::movesAvailable() {
    const bool free = grid->cellsAvailable();
    const bool matches = tileMatchesAvailable();
    return free || matches;
}

// Looks for one equal pair side by side, which leaves a move even on a full board. Edge cells ask
// for neighbours outside the board, so this too relies on cellContent() answering there.
bool sceneGame_1::tileMatchesAvailable() {
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const Tiles* tile = grid->cells[x][y];
            if (tile->value < 1) continue;
            for (int direction = 0; direction < 4; ++direction) {
                const engine::Vec2 neighbour = engine::Vec2(float(x), float(y)) + getVector(direction);
                const Tiles* other = grid->cellContent(neighbour);
                if (other->value >= 1 && other->value == tile->value) return true;
            }
        }
    }
    return false;
}

void sceneGame_1::checkEnd() {
    // gameEnded keeps later touches on a locked board from paying out again.
    if (movesAvailable() || gameEnded) return;
    for (const Tier& tier : kTiers)
        if (score >= tier.score) setGameAchievement(tier.achievement);
    endGame("No more moves!");
    // The fraction is dropped: a score of 5000 gives 5000 / 8192 * 6 = 3.66, so 3 points.
    getExp(static_cast<int>(std::trunc(static_cast<float>(score) / kExpScore * kExpPoints)));
}

// The longer axis decides, and a tie counts as vertical. Touch y grows upwards, so a path of (30,
// 40) is up, direction 0, although rows count down.
int sceneGame_1::swipeDirection(engine::Vec2 from, engine::Vec2 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (std::fabs(dx) <= kSwipeThreshold && std::fabs(dy) <= kSwipeThreshold) return -1;
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? 1 : 3;
    return dy > 0 ? 0 : 2;
}

void sceneGame_1::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    const engine::Vec2 p = staTouchLocation(touches);
    engine::Sprite* b = checkButton(p);
    engine::log("touch began");
    // Cleared first, so a touch that starts on a button cannot reuse an earlier swipe's start
    // point.
    swipeStarted_ = false;
    if (!b && !isGameTerminated() && gameRunning) {
        touchStart = p;
        swipeStarted_ = true;
    }
}

void sceneGame_1::onTouchesMoved(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

void sceneGame_1::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    const engine::Vec2 p = staTouchLocation(touches);
    engine::Sprite* b = initButton(p);
    // Copied and cleared before the early returns below, so the mark does not outlive its touch.
    const bool swipe = swipeStarted_;
    swipeStarted_ = false;
    // Runs before this touch's own swipe, so the swipe that locks the board leaves it in view
    // until the next touch lifts.
    checkEnd();
    if (dispatchFlowButton(b, &sceneGame_1::scene)) return;
    if (b || !gameRunning || !swipe) return;
    const int direction = swipeDirection(touchStart, p);
    if (direction >= 0) move(direction);
}

void sceneGame_1::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    initButton(staTouchLocation(touches));
    swipeStarted_ = false;
}
