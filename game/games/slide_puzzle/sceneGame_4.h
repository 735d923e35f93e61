#pragma once
// Slide Puzzle: a picture cut into a 3 x 3 grid with the bottom-right piece missing. After the start
// button the pieces are scrambled by 20 to 30 random legal slides (so it is always solvable; the
// pause is locked meanwhile), then the player drags pieces into the hole until the picture is whole.
// The score is the number of moves; fewer is better.
//
// A drag always ends when the finger lifts, wherever it lifts and whatever the game is doing, so a
// piece is never left hanging off its cell. A piece that is still sliding cannot be picked up.

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/games/slide_puzzle/slideRules.h"
#include "game/record/RecordSlots.h"
#include "game/stage/kavro_stage.h"

#include <vector>

class sceneGame_4 : public kavro_stage {
public:
    static constexpr int kBestScoreEntry = recordSlot::bestScoreOf(4);
    static constexpr int kCheckTag = 21;
    static constexpr int kPieceCount = slideRules::kCells - 1;

    static sceneGame_4* create() { return engine::createObject<sceneGame_4>(); }
    static engine::Scene* scene();
    bool init() override;
    std::string className() const override { return "sceneGame_4"; }
    void onEnterTransitionDidFinish() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    // Operations in their slot order
    /// 1 s after the start: the scramble begins, one step every 0.1 s.
    virtual void timerRandomBox(float dt);
    /// One scramble step; after the last one play starts.
    virtual void randomBox(float dt);
    /// The cell of the hole.
    virtual int searchNol();
    /// Slides the piece in cell into the hole when it is next to it; true when it moved.
    virtual bool tryMove(engine::Sprite* piece, int cell);
    virtual void clicked(engine::Ref* sender);
    /// The cell holding the piece number, or -1.
    virtual int searchArray(int piece);
    virtual void swapVar(int a, int b);
    /// After a player's slide: the picture whole ends the game 1 s later.
    virtual void cekAnswer(engine::Node* piece);
    /// After a scramble slide.
    virtual void cekAnswer2(engine::Node* piece);
    virtual void timerEnd(float dt);
    /// The check mark of the piece moved last.
    virtual void cekCentang();

    /// The centre of a cell in design units.
    static engine::Vec2 cellCentre(int cell);
    /// Every cell holds the piece that belongs there.
    bool boardSolved() const;
    /// Design-space touch handling (what the touch callbacks do with the converted point).
    void touchBegan(engine::Vec2 p);
    void touchMoved(engine::Vec2 p);
    void touchEnded(engine::Vec2 p);

    int size = slideRules::kSize;
    int shuffleMoves = 0;
    int cellSize = 150;
    int originX = 90;
    int originY = 150;
    float shuffleTime = 0.08f;
    float slideTime = 0.1f;
    int maxDrag = 90;
    int lastShuffleCell = -1;
    /// By piece number 1..8 (entry 0 unused).
    engine::RefPtr<engine::Sprite> pieces[slideRules::kCells];
    int board[slideRules::kCells] = {};
    int solution[slideRules::kCells] = {};
    engine::RefPtr<engine::Sprite> lastMovedPiece;
    engine::RefPtr<engine::Sprite> movingPiece;
    int moves = 0;
    int shuffleDone = 0;
    int lastTargetCell = 0;
    int dragPiece = -1;
    engine::Vec2 touchStart;
    engine::Vec2 pieceStart;
    engine::RefPtr<engine::LabelBMFont> movesLabel;

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    sceneGame_4() = default;

private:
    /// Shows the piece's check mark when it sits in its own cell.
    void showCheck(engine::Node* piece);
    /// Ends the drag in progress: the piece slides in when allowed, else it goes back.
    void releaseDrag(bool maySlide);
};
