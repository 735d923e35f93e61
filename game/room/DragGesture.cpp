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
    if (!dragging || !isPastTap()) return false;
    dragging = false;
    if (draggedSprite) draggedSprite->setPosition(dragOrigin);
    return true;
}

void DragGesture::putBack() {
    if (!dragging || !isPastTap()) return;
    dragging = false;
    if (draggedSprite) draggedSprite->setPosition(dragOrigin);
    draggedSprite = nullptr;
}
