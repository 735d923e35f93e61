// Dressing the pet: each outfit layer is rebuilt from what the record says is worn (or tried on).
// The new sprite is placed first and the old one removed last, so a layer is never missing a frame.

#include "game/room/HelloWorld.h"

#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorldLimbs.h"

namespace {

/// Mirrors a right-hand part and its untinted overlay.
void mirror(engine::Sprite* sprite) {
    if (!sprite) return;
    sprite->setFlipX(true);
    if (auto* overlay = dynamic_cast<engine::Sprite*>(sprite->getChildByTag(qwerty::kOverlayTag)))
        overlay->setFlipX(true);
}

void detach(engine::Node* node) {
    if (node) node->removeFromParent();
}

}  // namespace

/// Puts a freshly resolved sprite (or none) on its parent and drops the one it replaces.
template <class Slot>
static void replaceLayer(Slot& slot, engine::Sprite* fresh, engine::Node* parent, engine::Vec2 position, int z) {
    engine::RefPtr<engine::Sprite> old = slot.get();
    if (fresh && parent) {
        fresh->setPosition(position);
        parent->addChild(fresh, z);
    }
    slot = fresh;
    if (old.get() != fresh) detach(old.get());
}

void HelloWorld::editParts(int layer) {
    const int* record = qwerty::sharedQwerty()->record;
    const float swing = record[recordSlot::sleepState] == 1 ? 4.0f : 2.0f;
    switch (layer) {
    case 0: {
        replaceLayer(hairSprite, qwerty::getHair(), petFace_.getParts().faceNode, {0, 128}, 72);
        replaceLayer(hairExtSprite, qwerty::getHairExtension(), petFace_.getParts().faceNode, {0, 128}, 73);
        break;
    }
    case 1: {
        engine::Sprite* clothes = qwerty::getClothes();
        if (clothes) clothes->setAnchorPoint({0.5f, 0});
        replaceLayer(clothesSprite, clothes, stage, {240, 252.5f}, 65);
        break;
    }
    case 2: replaceLayer(pantsSprite, qwerty::getPants(), stage, {240, 240}, 63); break;
    case 3: {
        engine::Sprite* hand = qwerty::getHand();
        if (hand) hand->setAnchorPoint({0.75f, 0.75f});
        replaceLayer(leftHand, hand, leftHandNode, {0, 0}, 61);
        petLimbs::swingForever(leftHandNode, 5, swing);
        break;
    }
    case 4: {
        engine::Sprite* hand = qwerty::getHand();
        mirror(hand);
        if (hand) hand->setAnchorPoint({0.25f, 0.75f});
        replaceLayer(rightHand, hand, rightHandNode, {0, 0}, 61);
        petLimbs::swingForever(rightHandNode, -5, swing);
        break;
    }
    case 5: {
        engine::Sprite* shoe = qwerty::getShoes();
        if (shoe) shoe->setAnchorPoint({0.75f, 0.25f});
        replaceLayer(leftShoe, shoe, stage, {204, 217}, 70);
        petLimbs::swingForever(shoe, 6, swing);
        break;
    }
    case 6: {
        engine::Sprite* shoe = qwerty::getShoes();
        mirror(shoe);
        if (shoe) shoe->setAnchorPoint({0.25f, 0.25f});
        replaceLayer(rightShoe, shoe, stage, {275, 217}, 70);
        petLimbs::swingForever(shoe, -6, swing);
        break;
    }
    case 7:
        editParts(0);  // the hair is cut to the hat's shape
        replaceLayer(hatSprite, qwerty::getHat(), petFace_.getParts().faceNode, {-3, 148}, 79);
        break;
    case 8: replaceLayer(glassesSprite, qwerty::getGlasses(), petFace_.getParts().faceNode, {2.5f, 58}, 74); break;
    case 10: replaceLayer(topsSprite, qwerty::getTops(), stage, {240, 290}, 67); break;
    case 11: replaceLayer(shirtSprite, qwerty::getShirt(), stage, {240, 290}, 66); break;
    case 12: petFace_.showWornEyes(); break;
    default: break;
    }
}
