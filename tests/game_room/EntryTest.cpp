// Entering the room scene: the saved room, the bedroom for a sleeping pet, the games-page flag, the
// title and bullets of a room that is already shown, and the global room pointer.

#include "RoomFixture.h"

#include "engine/nodes/Scene.h"

namespace room_test {
namespace {

using Entry = RoomTest;

TEST_F(Entry, TheRoomOpensInTheSavedRoomWithItsTitleBulletAndLabels) {
    record()[kCurrentRoom] = HelloWorld::kMedicRoom;
    ASSERT_NE(openRoom(), nullptr);
    EXPECT_EQ(room->roomShown, HelloWorld::kMedicRoom);
    EXPECT_EQ(text(room->roomLabel), "Medic");
    EXPECT_EQ(text(room->shopLabel), "Shop");
    EXPECT_EQ(text(room->coinLabel), "100");
    EXPECT_EQ(image(room->pageBullets[3]), "ui/point2.png");  // the medic room's bullet is lit
    for (int other : {0, 1, 2, 4}) EXPECT_EQ(image(room->pageBullets[other]), "ui/point1.png") << other;
    EXPECT_EQ(thisScene, room);
    EXPECT_EQ(room->getParent()->getChildByTag(1), room);
    EXPECT_TRUE(room->isTouchEnabled());
    EXPECT_TRUE(room->isKeypadEnabled());
}

TEST_F(Entry, ASleepingPetWakesUpInTheDarkBedroom) {
    record()[kCurrentRoom] = HelloWorld::kKitchen;
    record()[kSleepState] = 1;
    record()[kEnergy] = 40;
    ASSERT_NE(openRoom(), nullptr);
    EXPECT_EQ(record()[kCurrentRoom], HelloWorld::kBedroom);
    EXPECT_EQ(room->roomShown, HelloWorld::kBedroom);
    EXPECT_EQ(record()[kSleepState], 1);
    EXPECT_NE(room->stage->getChildByTag(178), nullptr) << "the lamp-off darkness";
    EXPECT_NE(room->clockNode, nullptr);
}

TEST_F(Entry, ComingBackFromAGameClearsTheFlag) {
    record()[kBackFromGame] = 1;
    ASSERT_NE(openRoom(), nullptr);
    EXPECT_EQ(record()[kBackFromGame], 0);
}

TEST_F(Entry, RedrawingTheShownRoomKeepsItsTitleAndBullets) {
    ASSERT_NE(openRoom(), nullptr);
    engine::Sprite* title = room->roomNameSprite;
    engine::Sprite* bullet = room->pageBullets[2];
    room->refreshRoom();
    EXPECT_EQ(room->roomNameSprite.get(), title);
    EXPECT_EQ(room->pageBullets[2].get(), bullet);
}

TEST_F(Entry, TheRoomPointerIsClearedWithTheRoomItNames) {
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_EQ(thisScene, room);
    director()->replaceScene(engine::Scene::create());
    frames(2);
    EXPECT_EQ(thisScene, nullptr) << "a host callback must not reach a destroyed room";
}

}  // namespace
}  // namespace room_test
