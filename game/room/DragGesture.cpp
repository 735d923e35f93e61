#include "game/room/DragGesture.h"

void DragGesture::pickUp(engine::Sprite* item, engine::Vec2 finger) {
    dragging = true;
    dragStart = finger;
    draggedSprite = item;
    dragOrigin = item ? item->getPosition() : engine::Vec2(0, 0);
}

bool DragGesture::follow(engine::Vec2 finger) {
    if (!isPastTap() || !dragging || !itemDraggable || !draggedSprite) return false;
    draggedSprite->setPosition(finger - dragStart + dragOrigin);
    draggedSprite->stopAllActions();
    return true;
}

bool DragGesture::drop() {
    if (!dragging) return false;
    if (!isPastTap()) {
        // A touch that picked the item up and ended as a tap is over: the item never moved, and
        // only a new touch that starts on it may carry it.
        release();
        return false;
    }
    dragging = false;
    if (draggedSprite) draggedSprite->setPosition(dragOrigin);
    return true;
}

void DragGesture::release() {
    dragging = false;
    draggedSprite = nullptr;
}

void DragGesture::putBack() {
    if (!dragging) return;
    if (!isPastTap()) {
        release();
        return;
    }
    dragging = false;
    if (draggedSprite) draggedSprite->setPosition(dragOrigin);
    draggedSprite = nullptr;
}
