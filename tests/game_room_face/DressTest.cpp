// Dressing the pet layer by layer from the record, and the limb swing.

#include "FaceFixture.h"

#include "engine/actions/Actions.h"

using namespace face_test;

// The worn slots are filled before the room is entered, and editPomel() then dresses the pet from
// them. The table pairs each resulting sprite with the parent, position and z order it must have.
TEST_F(FaceTest, EachLayerHangsWhereItBelongs) {
    record()[recordSlot::wornHair] = 770 + 40 * 3;
    record()[recordSlot::wornClothes] = 650;
    record()[recordSlot::wornShoes] = 4772;
    record()[recordSlot::wornHat] = 5573;
    record()[recordSlot::wornGlasses] = 7974;
    record()[recordSlot::wornTops] = 13976;
    record()[recordSlot::wornShirt] = 9975;
    enterRoom();
    room->editPomel();

    // The table holds plain sprite pointers, so it has to be built after editPomel(); dressing a
    // layer again replaces its sprite and would leave an older table out of date.
    struct Place {
        const char* what;
        engine::Sprite* sprite;
        engine::Node* parent;
        engine::Vec2 position;
        int z;
    };
    // Z order ranks children of one parent. On the stage it rises from pants 63 through clothes
    // 65, shirt 66 and tops 67 to shoes 70; on the face from eyes 59 through hair 72 and glasses
    // 74 to hat 79. The hands sit at the origin of nodes of their own, and it is those nodes that
    // swing.
    const Place places[] = {
        {"hair", room->hairSprite, room->petFace().getParts().faceNode, {0, 128}, 72},
        {"clothes", room->clothesSprite, room->stage, {240, 252.5f}, 65},
        {"pants", room->pantsSprite, room->stage, {240, 240}, 63},
        {"left hand", room->leftHand, room->leftHandNode, {0, 0}, 61},
        {"right hand", room->rightHand, room->rightHandNode, {0, 0}, 61},
        {"left shoe", room->leftShoe, room->stage, {204, 217}, 70},
        {"right shoe", room->rightShoe, room->stage, {275, 217}, 70},
        {"hat", room->hatSprite, room->petFace().getParts().faceNode, {-3, 148}, 79},
        {"glasses", room->glassesSprite, room->petFace().getParts().faceNode, {2.5f, 58}, 74},
        {"tops", room->topsSprite, room->stage, {240, 290}, 67},
        {"shirt", room->shirtSprite, room->stage, {240, 290}, 66},
        {"left eye", room->petFace().getParts().leftEye, room->petFace().getParts().faceNode, {-29, 24}, 59},
        {"right eye", room->petFace().getParts().rightEye, room->petFace().getParts().faceNode, {29, 24}, 59},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        // A missing sprite ends the test here, because the next lines dereference it.
        ASSERT_NE(p.sprite, nullptr);
        EXPECT_EQ(p.sprite->getParent(), p.parent);
        EXPECT_EQ(p.sprite->getPosition(), p.position);
        EXPECT_EQ(p.sprite->getZOrder(), p.z);
    }
    EXPECT_EQ(room->clothesSprite->getAnchorPoint(), engine::Vec2(0.5f, 0));
    // Left and right anchors mirror each other about the middle: 0.75 on the left becomes 1 - 0.75
    // = 0.25 on the right, with the same height.
    EXPECT_EQ(room->leftHand->getAnchorPoint(), engine::Vec2(0.75f, 0.75f));
    EXPECT_EQ(room->rightHand->getAnchorPoint(), engine::Vec2(0.25f, 0.75f));
    EXPECT_EQ(room->leftShoe->getAnchorPoint(), engine::Vec2(0.75f, 0.25f));
    EXPECT_EQ(room->rightShoe->getAnchorPoint(), engine::Vec2(0.25f, 0.25f));
    // The right-hand parts are mirrored together with their overlays.
    for (engine::Sprite* right :
         {room->rightHand.get(), room->rightShoe.get(), room->petFace().getParts().rightEye.get()}) {
        EXPECT_TRUE(right->isFlipX());
    }
    // The cast gives null for a missing child as well as for one that is not a sprite, so the
    // assert below covers both.
    auto* shoeOverlay = dynamic_cast<engine::Sprite*>(room->rightShoe->getChildByTag(401));
    ASSERT_NE(shoeOverlay, nullptr);
    EXPECT_TRUE(shoeOverlay->isFlipX());
    EXPECT_FALSE(room->leftShoe->isFlipX());

    // Taking the hat off removes it and leaves the hair uncut.
    record()[recordSlot::wornHat] = 5572;
    // Changing the slot alone does not undress the pet; layer 7 has to be dressed again for the
    // hat to go.
    room->editParts(7);
    EXPECT_EQ(room->hatSprite.get(), nullptr);
    EXPECT_EQ(room->hairSprite->getParent(), room->petFace().getParts().faceNode.get());
}

TEST_F(FaceTest, RedressingALayerReplacesItsSprite) {
    enterRoom();
    // The child counts are taken before redressing. If a layer added its new sprite without
    // removing the old one, the count of its parent would grow.
    const std::size_t faceParts = room->petFace().getParts().faceNode->getChildrenCount();
    const std::size_t stageParts = room->stage->getChildrenCount();
    // This pointer is only compared later, not dereferenced, since redressing may release the
    // sprite.
    engine::Sprite* oldHair = room->hairSprite;
    for (int layer : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) room->editParts(layer);
    EXPECT_NE(room->hairSprite.get(), oldHair);
    EXPECT_EQ(room->petFace().getParts().faceNode->getChildrenCount(), faceParts);
    EXPECT_EQ(room->stage->getChildrenCount(), stageParts);
}

TEST_F(FaceTest, TheLimbsSwingSlowerInSleepAndHoldStillWhenPaused) {
    enterRoom();
    // Dressing the left hand (3) and the left shoe (5) again restarts their swing, so the time
    // below is counted from a known moment.
    room->editParts(3);
    room->editParts(5);
    seconds(1.0f);
    EXPECT_NEAR(room->leftHandNode->getRotation(), 2.5f, 0.2f);  // half way to 5 in 2 s
    EXPECT_NEAR(room->leftShoe->getRotation(), 3.0f, 0.2f);

    room->animationPomelin(false);
    // The angle is read right after the pause and must be exactly the same a second later.
    const float held = room->leftHandNode->getRotation();
    seconds(1.0f);
    EXPECT_FLOAT_EQ(room->leftHandNode->getRotation(), held);
    room->animationPomelin(true);
    seconds(0.5f);
    EXPECT_NE(room->leftHandNode->getRotation(), held);

    record()[recordSlot::sleepState] = 1;
    room->editParts(3);
    room->editParts(6);
    // The slow swing starts from wherever the hand stands, so the expected angle is worked out
    // from there: from 3, half way to 5 is 3 + (5 - 3) / 2 = 4.
    const float from = room->leftHandNode->getRotation();
    seconds(2.0f);
    EXPECT_NEAR(room->leftHandNode->getRotation(), from + (5 - from) / 2, 0.2f);  // half way in 4 s
    // The right shoe takes 2 s asleep to reach 3 degrees, where the left one took 1 s awake, and
    // it turns the opposite way.
    EXPECT_NEAR(room->rightShoe->getRotation(), -3.0f, 0.2f);
}

TEST_F(FaceTest, AsleepTheEyesAreNotRedressed) {
    enterRoom();
    engine::Sprite* iris = room->petFace().getParts().leftEye;
    record()[recordSlot::sleepState] = 1;
    room->editParts(12);
    // The same pointer shows that the eye layer was skipped, not rebuilt to look the same.
    EXPECT_EQ(room->petFace().getParts().leftEye.get(), iris);
}
