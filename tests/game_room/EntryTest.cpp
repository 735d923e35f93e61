// Entering the room scene: the saved room, the bedroom for a sleeping pet, the games-page flag, the
// title and bullets of a room that is already shown, and the global room pointer.

#include "RoomFixture.h"

#include "engine/nodes/Scene.h"

namespace room_test {
namespace {

using Entry = RoomTest;

// The record is filled before openRoom because the scene picks its room while it is being entered.
// The open is asserted, not just expected, since everything after it goes through the room
// pointer.
TEST_F(Entry, TheRoomOpensInTheSavedRoomWithItsTitleBulletAndLabels) {
    record()[recordSlot::currentRoom] = HelloWorld::kMedicRoom;
    ASSERT_NE(openRoom(), nullptr);
    EXPECT_EQ(room->roomShown, HelloWorld::kMedicRoom);
    EXPECT_EQ(text(room->roomLabel), "Medic");
    EXPECT_EQ(text(room->shopLabel), "Shop");
    EXPECT_EQ(text(room->topBar().getCoinLabel()), "100");
    EXPECT_EQ(image(room->pageBullets[3]), "ui/point2.png");  // the medic room's bullet is lit
    for (int other : {0, 1, 2, 4}) EXPECT_EQ(image(room->pageBullets[other]), "ui/point1.png") << other;
    EXPECT_EQ(thisScene, room);
    // The room must be its parent scene's child with tag 1; the launch test finds the running room
    // by that same tag.
    EXPECT_EQ(room->getParent()->getChildByTag(1), room);
    EXPECT_TRUE(room->isTouchEnabled());
    EXPECT_TRUE(room->isKeypadEnabled());
}

// The sleep state outranks the saved room: the record says kitchen, yet the bedroom opens and is
// written back as the current room. Entering does not end the sleep, so the state stays 1 and the
// darkness node, tag 178, lies on the stage.
TEST_F(Entry, ASleepingPetWakesUpInTheDarkBedroom) {
    record()[recordSlot::currentRoom] = HelloWorld::kKitchen;
    record()[recordSlot::sleepState] = 1;
    record()[recordSlot::needEnergy] = 40;
    ASSERT_NE(openRoom(), nullptr);
    EXPECT_EQ(record()[recordSlot::currentRoom], HelloWorld::kBedroom);
    EXPECT_EQ(room->roomShown, HelloWorld::kBedroom);
    EXPECT_EQ(record()[recordSlot::sleepState], 1);
    EXPECT_NE(room->stage->getChildByTag(178), nullptr) << "the lamp-off darkness";
    EXPECT_NE(room->roomDecor().getParts().clockNode, nullptr);
}

// The flag is used up by one entry. If it stayed at 1, the next opening would also count as a
// return from a game.
TEST_F(Entry, ComingBackFromAGameClearsTheFlag) {
    record()[recordSlot::backFromGame] = 1;
    ASSERT_NE(openRoom(), nullptr);
    EXPECT_EQ(record()[recordSlot::backFromGame], 0);
}

TEST_F(Entry, RedrawingTheShownRoomKeepsItsTitleAndBullets) {
    ASSERT_NE(openRoom(), nullptr);
    // The raw pointers are kept to compare identity: a refresh that rebuilt the same title or
    // bullet would look alike but be a different sprite.
    engine::Sprite* title = room->roomDecor().getParts().roomNameSprite;
    engine::Sprite* bullet = room->pageBullets[2];
    room->refreshRoom();
    EXPECT_EQ(room->roomDecor().getParts().roomNameSprite.get(), title);
    EXPECT_EQ(room->pageBullets[2].get(), bullet);
}

TEST_F(Entry, TheRoomPointerIsClearedWithTheRoomItNames) {
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_EQ(thisScene, room);
    director()->replaceScene(engine::Scene::create());
    // Frames have to run so that the director can switch scenes and let go of the old one. After
    // that only the global pointer is read, not the room.
    frames(2);
    EXPECT_EQ(thisScene, nullptr) << "a host callback must not reach a destroyed room";
}

}  // namespace
}  // namespace room_test

namespace room_test {
namespace {

using TopBar = RoomTest;

// A cover hides the missing part of its bar, whose full height is 43: a need of 100 gives 0, 50
// gives 43 * 0.5 = 21.5, and 0 gives 43.
TEST_F(TopBar, CoversHideWhatIsMissingAndTheLabelsShowCoinsAndLevel) {
    record()[recordSlot::needFood] = 100;
    record()[recordSlot::needEnergy] = 50;
    record()[recordSlot::needHealth] = 0;
    record()[recordSlot::coins] = 1234567;
    record()[0] = 12;   // level
    record()[1] = 150;  // experience still above a level while level-ups are pending
    ASSERT_NE(openRoom(), nullptr);
    room->editUI();
    EXPECT_FLOAT_EQ(room->topBar().getBarCover(0)->textureRect().size.height, 0);
    EXPECT_FLOAT_EQ(room->topBar().getBarCover(1)->textureRect().size.height, 21.5f);
    EXPECT_FLOAT_EQ(room->topBar().getBarCover(2)->textureRect().size.height, 43);
    // The anchor is the middle of the top edge, so the cover hangs from the top and changes its
    // height at the bottom.
    EXPECT_EQ(room->topBar().getBarCover(1)->getAnchorPoint(), engine::Vec2(0.5f, 1));
    // Experience of 150 is more than the bar can show, so the missing part is held at 0 instead of
    // going below it.
    EXPECT_FLOAT_EQ(room->topBar().getLevelCover()->textureRect().size.height, 0)
        << "never a rectangle of negative height";
    EXPECT_EQ(text(room->topBar().getCoinLabel()), "1,234,567");
    EXPECT_EQ(text(room->topBar().getLevelLabel()), "12");
}

}  // namespace
}  // namespace room_test
