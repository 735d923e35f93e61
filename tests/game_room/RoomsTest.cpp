// The five rooms: the arrows' order, the bottom item of each room, the furniture that comes and
// goes with its room, the clock hands and the framed picture.

#include "RoomFixture.h"

#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "game/services/Kavro.h"

#include <SDL.h>
#include <SDL_image.h>
#include <climits>

namespace room_test {
namespace {

using Rooms = RoomTest;

// Drives the room through its arrows, bottom bar and decor, and checks the result both in the
// saved record and on the stage. A test writes slots of the record, opens the room, then acts on
// it by a tap, by changeRoom or by a refresh call. Room, milk and potion choices are written back
// to the record, so the tests read them there as well as in the sprites and labels. Values that
// must be met while opening are set before openRoom; those meant for a later step are set after
// it.
TEST_F(Rooms, TheArrowsWalkTheHouseRoundInBothDirections) {
    struct Case {
        int from;
        bool left;
        int to;
        const char* label;
    };
    // The rooms form a ring of ids 43 to 47. Right adds one and wraps from 47 to 43; left
    // subtracts one and wraps from 43 to 47. The label expected is that of the room arrived at,
    // not the one left.
    const Case cases[] = {
        {43, false, 44, "Medic"},  {44, false, 45, "Closet"}, {45, false, 46, "Games"}, {46, false, 47, "Shower"},
        {47, false, 43, "Fridge"}, {43, true, 47, "Shower"},  {47, true, 46, "Games"},  {44, true, 43, "Fridge"},
    };
    for (const Case& c : cases) {
        record()[recordSlot::currentRoom] = c.from;
        ASSERT_NE(openRoom(), nullptr);
        tap(c.left ? engine::Vec2(30, 347) : engine::Vec2(450, 347));
        EXPECT_EQ(record()[recordSlot::currentRoom], c.to) << c.from << (c.left ? " left" : " right");
        EXPECT_EQ(room->roomShown, c.to);
        EXPECT_EQ(text(room->roomLabel), c.label) << c.from;
    }
    EXPECT_GT(soundCount("sound/sfxChangeRoom.mp3"), 0);
}

TEST_F(Rooms, ExtremeColoursAndRoomsOfADamagedRecordAreSafeArithmetic) {
    // Under the sanitizers an overflow in a tint index or an arrow step stops the test.
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1, INT_MAX - 1, INT_MAX};
    for (int value : extremes) {
        for (int slot : {recordSlot::soapColour, recordSlot::lampColour, recordSlot::showerColour}) {
            for (int shown : {HelloWorld::kBedroom, HelloWorld::kBathroom}) {
                // The slot is put back after each opening, so only one slot at a time holds an
                // extreme value. Five values, three slots and two rooms make 30 openings.
                const int kept = record()[slot];
                record()[slot] = value;
                record()[recordSlot::currentRoom] = shown;
                ASSERT_NE(openRoom(), nullptr) << slot << " = " << value;
                record()[slot] = kept;
            }
        }
    }
    struct Step {
        int from;
        bool left;
        int to;
    };
    // From an id outside 43 to 47, right leads to the first room and left to the last, whichever
    // side the id lies on. Plain arithmetic would give 43 from 42 and 47 from 48, but INT_MAX + 1
    // and INT_MIN - 1 overflow, and INT_MAX - 1 is still no room.
    const Step steps[] = {
        {INT_MAX, false, 43}, {INT_MAX, true, 47}, {INT_MIN, false, 43},
        {INT_MIN, true, 47},  {42, false, 43},     {48, true, 47},
    };
    for (const Step& step : steps) {
        // The room opens on a valid id and the bad one is written afterwards, so it is changeRoom
        // that meets it and not the opening.
        record()[recordSlot::currentRoom] = HelloWorld::kKitchen;
        ASSERT_NE(openRoom(), nullptr);
        record()[recordSlot::currentRoom] = step.from;
        room->changeRoom(step.left);
        EXPECT_EQ(record()[recordSlot::currentRoom], step.to) << step.from << (step.left ? " left" : " right");
    }
}

TEST_F(Rooms, EveryRoomOffersItsBottomItem) {
    record()[105] = 3;  // chocolate milk
    record()[173] = 2;  // a potion
    struct Case {
        int room;
        bool visible;
        const char* image;
        const char* label;
        bool draggable;
    };
    // The milk label carries the count held, so 3 in slot 105 reads "Chocolate x3". A null image
    // or label is not compared, while the empty label of room 46 is: that room must show no text
    // at all.
    const Case cases[] = {
        {43, true, "menu/milk/menuChocolate.png", "Chocolate x3", true},
        {44, true, "menu/potion/menuPotion_3.png", nullptr, true},
        {45, true, "menu/items/lamp.png", "Lamp", false},
        {46, false, nullptr, "", false},
        {47, true, "menu/items/soap.png", "Soap", true},
    };
    for (const Case& c : cases) {
        record()[recordSlot::currentRoom] = c.room;
        ASSERT_NE(openRoom(), nullptr);
        EXPECT_EQ(room->bottomItem->isVisible(), c.visible) << c.room;
        if (c.image) {
            EXPECT_EQ(image(room->bottomItem), c.image) << c.room;
        }
        if (c.label) {
            EXPECT_EQ(text(room->bottomLabel), c.label) << c.room;
        }
        // Room 46 has no bottom item, so whether it could be dragged is left open.
        if (c.room != 46) {
            EXPECT_EQ(room->dragGesture().isItemDraggable(), c.draggable) << c.room;
        }
    }
    // Showing the kitchen and the medic room stored the chosen item in the record. The value is
    // the slot number of the item, not the count held in it.
    EXPECT_EQ(record()[recordSlot::selectedMilk], 105);
    EXPECT_EQ(record()[recordSlot::selectedPotion], 173);
}

TEST_F(Rooms, CreamIsNeverPickedAndAnEmptyPotionMakesWayForTheNext) {
    // Four portions are held, yet the bar reads "No Milk" and the selection becomes -1, because
    // slot 103 does not count as a choice for the bar.
    record()[103] = 4;  // only cream
    ASSERT_NE(openRoom(), nullptr);
    EXPECT_EQ(text(room->bottomLabel), "No Milk");
    EXPECT_FALSE(room->bottomItem->isVisible());
    EXPECT_EQ(record()[recordSlot::selectedMilk], -1);

    record()[recordSlot::currentRoom] = HelloWorld::kMedicRoom;
    record()[171] = 1;
    record()[174] = 2;
    // A selected potion stays selected while at least one is left, even though slot 174 holds
    // more. Once 171 drops to 0 the refresh moves on to 174, and when that is empty too the
    // selection ends at -1.
    record()[recordSlot::selectedPotion] = 171;
    room->refreshRoom();
    EXPECT_EQ(record()[recordSlot::selectedPotion], 171);
    record()[171] = 0;
    room->refreshBottomItem();
    EXPECT_EQ(record()[recordSlot::selectedPotion], 174);
    record()[174] = 0;
    room->refreshBottomItem();
    EXPECT_EQ(text(room->bottomLabel), "No Medicine");
    EXPECT_EQ(record()[recordSlot::selectedPotion], -1);
}

TEST_F(Rooms, ASelectionOutsideItsRangeIsNoSelection) {
    // The number lies far beyond the milk slots, so it must be dropped before it is used to look
    // up a count. The room then picks a milk that is held, here 106.
    record()[recordSlot::selectedMilk] = 123456;  // a damaged save
    record()[106] = 1;
    ASSERT_NE(openRoom(), nullptr);
    EXPECT_EQ(record()[recordSlot::selectedMilk], 106);
}

TEST_F(Rooms, FurnitureComesAndGoesWithItsRoom) {
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_NE(room->roomDecor().getParts().notepadIcon, nullptr);
    EXPECT_TRUE(isButton(room->roomDecor().getParts().notepadIcon));

    // Passing true steps left, so the walk from the kitchen runs 43, 47, 46, 45, 44.
    room->changeRoom(true);  // the bathroom
    EXPECT_EQ(room->roomDecor().getParts().notepadIcon, nullptr);
    ASSERT_NE(room->roomButton->getChildren().size(), 0u) << "the shower nozzle";
    room->changeRoom(true);  // the family room
    ASSERT_NE(room->roomDecor().getParts().photoFrame, nullptr);
    ASSERT_NE(room->roomDecor().getParts().photoSprite, nullptr);
    ASSERT_NE(room->roomDecor().getParts().rug, nullptr);
    EXPECT_EQ(room->roomDecor().getParts().photoSprite->getTag(), 10025);
    EXPECT_TRUE(isButton(room->roomDecor().getParts().photoSprite));
    EXPECT_TRUE(room->roomButton->getChildren().empty());
    // The sprite is remembered because the decor clears its own pointer on leaving the room. The
    // piece may still be sliding out at that time, and it must already have stopped being a
    // button.
    engine::Sprite* oldPhoto = room->roomDecor().getParts().photoSprite;
    room->changeRoom(true);  // the bedroom
    EXPECT_EQ(room->roomDecor().getParts().photoSprite, nullptr);
    EXPECT_FALSE(isButton(oldPhoto));
    ASSERT_NE(room->roomDecor().getParts().clockNode, nullptr);
    room->changeRoom(true);  // the medic room
    EXPECT_EQ(room->roomDecor().getParts().clockNode, nullptr);

    seconds(1);  // the old pieces have slid out and are gone
    int surfaces = 0;
    // Sprites at z-order 1 or lower are counted as room surfaces. After four room changes, walls
    // or floors left behind by earlier rooms would push the count over four.
    for (engine::Node* child : room->stage->getChildren())
        if (child->getZOrder() <= 1 && dynamic_cast<engine::Sprite*>(child)) ++surfaces;
    EXPECT_LE(surfaces, 4) << "only the medic room's wall, floor and patterns";
}

TEST_F(Rooms, TheClockShowsTheHostsTimeOfDay) {
    record()[recordSlot::currentRoom] = HelloWorld::kBedroom;
    hour = 9;
    minute = 30;
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_NE(room->roomDecor().getParts().clockShortHand, nullptr);
    // The short hand turns 30 degrees an hour and moves on with the minutes: 9.5 * 30 = 285. The
    // long hand turns 6 degrees a minute: 30 * 6 = 180.
    EXPECT_FLOAT_EQ(room->roomDecor().getParts().clockShortHand->getRotation(), 285);
    EXPECT_FLOAT_EQ(room->roomDecor().getParts().clockLongHand->getRotation(), 180);
    hour = 3;
    minute = 0;
    seconds(2.1f);  // the clock looks again every 2 s
    EXPECT_FLOAT_EQ(room->roomDecor().getParts().clockShortHand->getRotation(), 90);
    EXPECT_FLOAT_EQ(room->roomDecor().getParts().clockLongHand->getRotation(), 0);
}

TEST_F(Rooms, ALargePictureIsCutToTheFramesProportionFromTheMiddle) {
    const std::string path = testing_support::freshTempDir("room_photo") + "/square.png";
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, 1000, 1000, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(square, nullptr);
    SDL_FillRect(square, nullptr, SDL_MapRGBA(square->format, 200, 40, 40, 255));
    ASSERT_EQ(IMG_SavePNG(square, path.c_str()), 0);
    SDL_FreeSurface(square);
    Kavro::save("imgPhoto", path);

    record()[recordSlot::currentRoom] = HelloWorld::kFamilyRoom;
    ASSERT_NE(openRoom(), nullptr);
    ASSERT_NE(room->roomDecor().getParts().photoSprite, nullptr);
    const engine::Rect part = room->roomDecor().getParts().photoSprite->textureRect();
    // The frame is 113 by 134. The square keeps its full height of 1000, and its width is cut to
    // 113 * 1000 / 134, about 843.3. The rest, about 156.7, is split evenly, so the cut starts
    // near x 78.4. A scale of 134 / 1000 then brings the part down to the frame's height.
    EXPECT_NEAR(part.size.width, 113 * 1000 / 134.0f, 0.5f);
    EXPECT_NEAR(part.size.height, 1000, 0.5f);
    EXPECT_NEAR(part.origin.x, (1000 - 113 * 1000 / 134.0f) / 2, 0.5f);
    EXPECT_NEAR(room->roomDecor().getParts().photoSprite->getScale(), 134 / 1000.0f, 1e-4);

    // A stored path that cannot be loaded falls back to the stock picture. Refreshing the open
    // room is enough to read the setting again.
    Kavro::save("imgPhoto", std::string("no/such/picture.png"));
    room->refreshRoom();
    EXPECT_EQ(image(room->roomDecor().getParts().photoSprite), "misc/photoinside.png");
}

}  // namespace
}  // namespace room_test
