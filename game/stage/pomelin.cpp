// The figure's construction, its outfit parts, the swings and the face overlays.
#include "game/stage/pomelin.h"

#include "engine/actions/Actions.h"
#include "game/record/qwerty.h"
#include "game/stage/FacePictures.h"

#include <cstdio>

using engine::Node;
using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

namespace {

/// Where one resolver's picture goes. Parts without an anchor keep the resolver's.
struct PartPlace {
    // The number addParts is called with. Rows may share it: part 0 brings both the hair and its
    // extension.
    int part;
    Sprite* (*resolve)();
    // True hangs the picture on the head node, and position then counts from the head's origin at
    // (3.5, 127). The hat at (-3, 148) thus lies at (0.5, 275) on the figure.
    bool inHead;
    Vec2 position;
    bool anchored;
    Vec2 anchor;
    int z;
    // Left and right limbs come from the same resolver, so the right one is flipped.
    bool mirrored;
    // The member that remembers the sprite for animatePomelin; null for parts that are not needed
    // again.
    RefPtr<Node> pomelin::*slot;
};

// clang-format off
const PartPlace kParts[] = {
    // part resolver                     head   position          anchored anchor       z   mirrored slot
    {0,  &qwerty::getHair,          true,  {0, 128},         false, {},           72, false, nullptr},
    {0,  &qwerty::getHairExtension, true,  {0, 128},         false, {},           73, false, nullptr},
    {1,  &qwerty::getClothes,       false, {4.5f, 67.5f},    true,  {0.5f, 0},    65, false, nullptr},
    {2,  &qwerty::getPants,         false, {4.5f, 55},       false, {},           63, false, nullptr},
    {3,  &qwerty::getHand,          false, {-38.5f, 127.5f}, true,  {0.75f, 0.75f}, 61, false, &pomelin::handLeft},
    {4,  &qwerty::getHand,          false, {46.25f, 127.5f}, true,  {0.25f, 0.75f}, 61, true,  &pomelin::handRight},
    {5,  &qwerty::getShoes,         false, {-31.5f, 32},     true,  {0.75f, 0.25f}, 70, false, &pomelin::shoeLeft},
    {6,  &qwerty::getShoes,         false, {39.5f, 32},      true,  {0.25f, 0.25f}, 70, true,  &pomelin::shoeRight},
    {7,  &qwerty::getHat,           true,  {-3, 148},        false, {},           79, false, nullptr},
    {8,  &qwerty::getGlasses,       true,  {2.5f, 58},       false, {},           74, false, nullptr},
    {10, &qwerty::getTops,          false, {4.5f, 105},      false, {},           67, false, nullptr},
    {11, &qwerty::getShirt,         false, {4.5f, 105},      false, {},           66, false, nullptr},
};
// clang-format on

void mirror(Sprite* part) {
    part->setFlipX(true);
    // Flipping a sprite does not flip its children, so the overlay picture is turned separately.
    if (auto* overlay = dynamic_cast<Sprite*>(part->getChildByTag(qwerty::kOverlayTag))) overlay->setFlipX(true);
}

/// An endless swing: to `first` degrees, then to `second`, t seconds each.
engine::Action* swing(float t, float first, float second) {
    // RotateTo takes absolute angles, so the swing does not drift. One full cycle lasts 2t
    // seconds, and the first leg starts from whatever rotation the node has.
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(t, first), engine::RotateTo::create(t, second)));
}

}  // namespace

pomelin* pomelin::createPomelin() { return engine::createObject<pomelin>(); }

bool pomelin::init() {
    if (!Node::init()) return false;
    lookDirection = 0;
    eyeState = 1;
    mouthState = 0;

    head = Node::create();
    head->setPosition(3.5f, 127);
    // At 75 the whole head draws above the body parts, whose z ends at 70 with the shoes. The z
    // values inside the head only order its own pieces.
    addChild(head, 75);

    // Anchored at the bottom centre, the face stands on the head's origin, and the other features
    // are measured upwards from there.
    if (Sprite* face = addSpriteTarget(head, "basic/face.png", 0, 0, 0)) face->setAnchorPoint({0.5f, 0});
    browLeft = addSpriteTarget(head, facePictures::kEyebrow, -29, 90, 60);
    browRight = addSpriteTarget(head, facePictures::kEyebrow, 29, 90, 60);
    if (browRight) browRight->setFlipX(true);
    eyeBaseLeft = addSpriteTarget(head, facePictures::kEyeBase, -31, 26, 58);
    eyeBaseRight = addSpriteTarget(head, facePictures::kEyeBase, 31, 26, 58);
    mouth = addSpriteTarget(head, facePictures::mouthPicture(1), 0, 13, 57);
    // One picture serves both cheeks: the one with positive x is flipped. Opacity 178 of 255 is
    // about 70 percent.
    for (float x : {-47.0f, 47.0f}) {
        if (Sprite* blush = addSpriteTarget(head, "basic/blush.png", x, 25, 55)) {
            blush->setOpacity(178);
            blush->setFlipX(x > 0);
        }
    }
    addWornEyes();
    funcSetEye();  // the eye bases take the eyes' anchor and mirroring

    eyeBlink();
    return true;
}

// Returns null when the picture cannot be loaded. With a null target the sprite is still returned,
// but unplaced and without a parent. The fraction of z is cut off.
Sprite* pomelin::addSpriteTarget(Node* target, const std::string& file, float x, float y, float z) {
    Sprite* sprite = Sprite::create(file);
    if (sprite && target) {
        sprite->setPosition(x, y);
        target->addChild(sprite, static_cast<int>(z));
    }
    return sprite;
}

// Runs through the whole table instead of stopping at the first match, since a part can have
// several rows. A resolver that yields no sprite skips its row and leaves the slot as it was.
void pomelin::addParts(int part) {
    for (const PartPlace& place : kParts) {
        if (place.part != part) continue;
        Sprite* sprite = place.resolve();
        if (!sprite) continue;
        sprite->setPosition(place.position);
        if (place.anchored) sprite->setAnchorPoint(place.anchor);
        if (place.mirrored) mirror(sprite);
        Node* parent = place.inHead ? head.get() : this;
        parent->addChild(sprite, place.z);
        if (place.slot) this->*place.slot = sprite;
    }
}

// Needs the limbs from addParts 3 to 6 beforehand, as empty slots are passed over. Left and right
// get opposite angles, so they mirror each other. The actions never end, and each call starts a
// further set.
void pomelin::animatePomelin(float t) {
    if (shoeLeft) shoeLeft->runAction(swing(t, 6, -6));
    if (shoeRight) shoeRight->runAction(swing(t, -6, 6));
    if (handRight) handRight->runAction(swing(t, -5, 5));
    if (handLeft) handLeft->runAction(swing(t, 5, -5));
}

void pomelin::addFaces(int n) {
    // One overlay at a time: a new face is ignored until removeFaces has taken the old one down.
    if (head->getChildByTag(kFaceOverlayTag)) return;
    // The longest int has 11 characters, so the name needs at most 8 + 11 + 4 and the terminator,
    // 24 bytes.
    char file[32];
    std::snprintf(file, sizeof file, "face/ex-%d.png", n);
    // At 65 the overlay covers the brows at 60 but stays under the hair at 72 and the glasses at
    // 74.
    if (Sprite* overlay = addSpriteTarget(head, file, 0, 90, 65)) overlay->setTag(kFaceOverlayTag);
}

void pomelin::removeFaces() { head->removeChildByTag(kFaceOverlayTag); }
