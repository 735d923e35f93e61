// The page bullets under the room title: one per room, the current one lit.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"

namespace {

/// The bullet of a room, or -1 for a value that is no room.
int bulletIndex(int room) {
    // The index is both the slot in pageBullets and the place from left to right, since
    // buildRoomControls creates the bullets with rising x. A new room needs a case here, a slot
    // and an x position.
    switch (room) {
    case HelloWorld::kFamilyRoom: return 0;
    case HelloWorld::kBathroom: return 1;
    case HelloWorld::kKitchen: return 2;
    case HelloWorld::kMedicRoom: return 3;
    case HelloWorld::kBedroom: return 4;
    default: return -1;
    }
}

}  // namespace

// Compares against roomShown without changing it, so call it while roomShown still holds the room
// being left. From kitchen to bathroom, slot 2 goes dark and slot 1 lights up. A room value
// without a bullet skips its half.
void HelloWorld::changeBullet(int room) {
    if (room == roomShown) return;
    if (const int shown = bulletIndex(roomShown); shown >= 0 && pageBullets[shown])
        pageBullets[shown] = bulletOff(pageBullets[shown]);
    if (const int next = bulletIndex(room); next >= 0 && pageBullets[next])
        pageBullets[next] = bulletOn(pageBullets[next]);
}

// The old sprite removes itself after its fade, so the caller must store the returned one in
// pageBullets.
engine::Sprite* HelloWorld::bulletOff(engine::Sprite* bullet) {
    if (!bullet) return nullptr;
    const engine::Vec2 at = bullet->getPosition();
    engine::Sprite* unlit = addSprite("ui/point1.png", at.x, at.y, bullet->getZOrder());
    bullet->runAction(engine::Sequence::create(engine::FadeOut::create(0.15f), engine::RemoveSelf::create(), nullptr));
    return unlit ? unlit : bullet;
}

engine::Sprite* HelloWorld::bulletOn(engine::Sprite* bullet) {
    if (!bullet) return nullptr;
    const engine::Vec2 at = bullet->getPosition();
    engine::Sprite* lit = addSprite("ui/point2.png", at.x, at.y, bullet->getZOrder());
    if (lit) {
        lit->setOpacity(0);
        lit->setScale(0.1f);
        lit->runAction(engine::EaseBackIn::create(
            engine::Spawn::create(engine::FadeIn::create(0.15f), engine::ScaleTo::create(0.15f, 1.0f), nullptr)));
    }
    // The old bullet drops one level so the new one grows in above it, and its one-second stay
    // outlasts the 0.15-second entrance.
    if (engine::Node* parent = bullet->getParent()) parent->reorderChild(bullet, bullet->getZOrder() - 1);
    bullet->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create(), nullptr));
    return lit ? lit : bullet;
}
