#pragma once
// The room's one-finger gesture: a touch is a tap while it has moved at most kTapMoves times; from
// the move after that it drags the item picked up at its start (the usable item, or the shower head
// in the bathroom), and its end drops it. A touch that moved more than kSwipeMoves times over an open
// page is a swipe of the page, never a tap. The gesture owns the count of moves and the item in hand;
// the room decides what a pick-up and a drop do.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"

class DragGesture {
public:
    /// A touch moved at most this many times is a tap.
    static constexpr int kTapMoves = 4;
    /// A touch moved more than this many times over a page is a swipe.
    static constexpr int kSwipeMoves = 9;
    /// While the soap is dragged, every this many moves scrub the pet once.
    static constexpr int kScrubEveryMoves = 5;
    /// While a finger moves, every this many moves the eyes follow it.
    static constexpr int kFollowEveryMoves = 3;

    /// A new touch: no move yet. The item in hand, if any, stays in hand.
    void touchBegan() { moveCount = 0; }
    void touchMoved() { ++moveCount; }

    /// True once the touch has moved too often to be a tap.
    bool isPastTap() const { return moveCount > kTapMoves; }
    bool isSwipe() const { return moveCount > kSwipeMoves; }
    /// True on every n-th move of the touch.
    bool isOnEveryMove(int n) const { return moveCount % n == 0; }

    /// Whether the room's item may be picked up at all (set as the room's bottom bar changes).
    void setItemDraggable(bool draggable) { itemDraggable = draggable; }
    bool isItemDraggable() const { return itemDraggable; }
    /// True when an item may be picked up now: the room allows it and none is in hand.
    bool canPickUp() const { return itemDraggable && !dragging; }
    /// Takes item in hand under the finger; it will follow the finger from where it stands.
    void pickUp(engine::Sprite* item, engine::Vec2 finger);
    /// Moves the item in hand with the finger (only past a tap). True when an item moved.
    bool follow(engine::Vec2 finger);
    /// The end of a dragging touch: the item goes back to where it was picked up and true is
    /// returned. A tap, or a touch without an item in hand, drops nothing (false); a tap also
    /// empties the hand, so the next touch carries nothing unless it starts on the item.
    bool drop();
    /// Puts the item in hand back (after a real drag) and empties the hand.
    void putBack();

    bool isDragging() const { return dragging; }
    engine::Sprite* getDraggedSprite() const { return draggedSprite.get(); }
    int getMoveCount() const { return moveCount; }

private:
    void release();

    int moveCount = 0;
    bool dragging = false;
    bool itemDraggable = false;
    engine::RefPtr<engine::Sprite> draggedSprite;
    engine::Vec2 dragStart{0, 0};
    engine::Vec2 dragOrigin{0, 0};
};
