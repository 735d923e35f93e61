/*
 * Checks the wall, floor, patterns, button and title that qwerty picks for the room number in
 * record entry 4. A surface id is stored at the room number plus an offset: 0 for the wall, 10 for
 * its pattern, 20 for the floor and 30 for the floor's pattern. Entry 17016 holds an id being
 * tried on, which takes the place of the stored one. The tests write these entries first and then
 * call the resolver.
 */
#include "AppearanceFixture.h"

#include <string>

using engine::Color3B;
using engine::Sprite;

namespace {

constexpr Color3B kWhite{255, 255, 255};

void expectSurface(Sprite* sprite, const char* file, Color3B tint) {
    if (!file) {
        EXPECT_EQ(sprite, nullptr);
        return;
    }
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->imagePath(), file);
    EXPECT_EQ(sprite->getColor(), tint);
}

}  // namespace

// Rows stand at the edges of the id ranges. Wall patterns run from 355 to 362 and are numbered id
// - 354, so 362 is pattern 8. An id outside its range gives no pattern sprite, while wall and
// floor keep their picture and go white.
TEST_F(AppearanceTest, TheWallAndFloorOfTheRoomOnScreen) {
    const struct {
        int room, offset, id;
        Sprite* (*resolve)();
        const char* file;
        Color3B tint;
    } cases[] = {
        {43, 0, 304, qwerty::getBg, "bg/bg_wall.png", {255, 153, 14}},
        {47, 0, 312, qwerty::getBg, "bg/bg_wall.png", {41, 197, 255}},
        {44, 0, 315, qwerty::getBg, "bg/bg_wall.png", {139, 122, 95}},
        {44, 0, 303, qwerty::getBg, "bg/bg_wall.png", kWhite},
        {44, 0, 316, qwerty::getBg, "bg/bg_wall.png", kWhite},
        {45, 10, 354, qwerty::getBgPattern, nullptr, kWhite},
        {45, 10, 355, qwerty::getBgPattern, "wall/wall_pattern1.png", kWhite},
        {45, 10, 362, qwerty::getBgPattern, "wall/wall_pattern8.png", kWhite},
        {45, 10, 363, qwerty::getBgPattern, nullptr, kWhite},
        {46, 20, 456, qwerty::getFloor, "bg/bg_floor.png", {255, 109, 4}},
        {46, 20, 467, qwerty::getFloor, "bg/bg_floor.png", {122, 99, 78}},
        {46, 20, 455, qwerty::getFloor, "bg/bg_floor.png", kWhite},
        {46, 20, 470, qwerty::getFloor, "bg/bg_floor.png", kWhite},
        {43, 30, 506, qwerty::getFloorPattern, nullptr, kWhite},
        {43, 30, 507, qwerty::getFloorPattern, "floor/floor_pattern1.png", kWhite},
        {43, 30, 512, qwerty::getFloorPattern, "floor/floor_pattern6.png", kWhite},
        {43, 30, 513, qwerty::getFloorPattern, nullptr, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "room " << c.room << " id " << c.id);
        // Wipes what the previous row left, including the id it had tried on.
        std::fill(record, record + qwerty::kRecordSize, 0);
        // -1 means that nothing is tried on, so the stored id decides.
        record[17016] = -1;
        record[4] = c.room;
        record[c.room + c.offset] = c.id;
        expectSurface(c.resolve(), c.file, c.tint);

        // The same id tried on in another room shows there, whatever that room has.
        record[4] = c.room == 43 ? 44 : 43;
        record[17016] = c.id;
        // These four ids lie just past the end of their ranges and are checked as stored ids
        // alone.
        if (c.id != 316 && c.id != 363 && c.id != 470 && c.id != 513) expectSurface(c.resolve(), c.file, c.tint);
    }
}

// Room -5 would make a negative index and 1 << 30 one far beyond the record. Wall and floor must
// still give a sprite, while the pattern calls just have to return.
TEST_F(AppearanceTest, AnyRoomValueReadsInsideTheRecord) {
    for (int room : {-5, 0, 19990, 19999, 1 << 30}) {
        record[4] = room;
        EXPECT_NE(qwerty::getBg(), nullptr) << room;
        EXPECT_NE(qwerty::getFloor(), nullptr) << room;
        qwerty::getBgPattern();
        qwerty::getFloorPattern();
    }
}

// Rooms 48 and 0 get the same button and title, the answer for a number without a row of its own.
TEST_F(AppearanceTest, RoomButtonAndTitle) {
    const struct {
        int room;
        const char* button;
        const char* title;
    } cases[] = {
        {43, "ui/buttFridge.png", "ui/room_kitchen.png"},  {44, "ui/buttMedic.png", "ui/room_medic.png"},
        {45, "ui/buttCloset.png", "ui/room_bed.png"},      {46, "ui/buttGames.png", "ui/room_family.png"},
        {47, "menu/items/shower.png", "ui/room_bath.png"}, {48, "ui/buttShop.png", "ui/room_bath.png"},
        {0, "ui/buttShop.png", "ui/room_bath.png"},
    };
    for (const auto& c : cases) {
        record[4] = c.room;
        EXPECT_STREQ(qwerty::getRoomButton(), c.button) << c.room;
        Sprite* title = qwerty::getRoomName();
        // Where the pack lacks the title picture, the returned value is not judged.
        if (engine::FileUtils::exists(c.title)) {
            ASSERT_NE(title, nullptr) << c.title;
            EXPECT_EQ(title->imagePath(), c.title);
        }
    }
}
