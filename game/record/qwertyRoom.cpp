// The surfaces and labels of the room on screen (currentRoom, 43..47): the wall and floor with their
// colours and patterns, the room's action button and its title.

#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"

#include "engine/nodes/Sprite.h"

#include <cstdio>
#include <string>

namespace {

struct Tint {
    int id;
    engine::Color3B rgb;
};

const Tint kWallTints[] = {
    {304, {255, 153, 14}},  {305, {124, 208, 0}}, {306, {255, 74, 139}},  {307, {152, 38, 253}},
    {308, {158, 142, 255}}, {309, {199, 21, 19}}, {310, {209, 203, 22}},  {311, {255, 85, 19}},
    {312, {41, 197, 255}},  {313, {225, 109, 0}}, {314, {255, 153, 139}}, {315, {139, 122, 95}},
};

const Tint kFloorTints[] = {
    {456, {255, 109, 4}},  {457, {98, 195, 0}},  {458, {241, 41, 104}},  {459, {123, 36, 228}},
    {460, {121, 94, 255}}, {461, {164, 13, 25}}, {462, {180, 189, 23}},  {463, {240, 45, 23}},
    {464, {36, 178, 255}}, {465, {159, 67, 8}},  {466, {255, 109, 104}}, {467, {122, 99, 78}},
};

/// The id chosen for the current room's surface at offset (0 wall colour, 10 wall pattern,
/// 20 floor colour, 30 floor pattern), or the item tried on when it lies in the surface's range.
/// A room value that would address outside the record reads as no choice (0).
int surfaceId(int offset, int first, int last) {
    const int* record = qwerty::sharedQwerty()->record;
    const int room = record[recordSlot::currentRoom];
    const int chosen = (room < 0 || room >= qwerty::kRecordSize - offset) ? 0 : record[room + offset];
    return qwerty::shownItem(first, last, chosen);
}

engine::Sprite* tintedSurface(const char* file, int id, const Tint* tints, std::size_t count) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) return nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (tints[i].id == id) sprite->setColor(tints[i].rgb);
    }
    return sprite;
}

engine::Sprite* pattern(const char* format, int number) {
    char path[64];
    std::snprintf(path, sizeof path, format, number);
    return engine::Sprite::create(path);
}

}  // namespace

engine::Sprite* qwerty::getBg() {
    return tintedSurface("bg/bg_wall.png", surfaceId(0, 303, 353), kWallTints, std::size(kWallTints));
}

engine::Sprite* qwerty::getBgPattern() {
    int id = surfaceId(10, 354, 454);
    if (id < 355 || id > 362) return nullptr;
    return pattern("wall/wall_pattern%d.png", id - 354);
}

engine::Sprite* qwerty::getFloor() {
    return tintedSurface("bg/bg_floor.png", surfaceId(20, 455, 505), kFloorTints, std::size(kFloorTints));
}

engine::Sprite* qwerty::getFloorPattern() {
    int id = surfaceId(30, 506, 606);
    if (id < 507 || id > 512) return nullptr;
    return pattern("floor/floor_pattern%d.png", id - 506);
}

const char* qwerty::getRoomButton() {
    switch (sharedQwerty()->record[recordSlot::currentRoom]) {
    case 43: return "ui/buttFridge.png";
    case 44: return "ui/buttMedic.png";
    case 45: return "ui/buttCloset.png";
    case 46: return "ui/buttGames.png";
    case 47: return "menu/items/shower.png";
    default: return "ui/buttShop.png";
    }
}

engine::Sprite* qwerty::getRoomName() {
    const char* file = "ui/room_bath.png";
    switch (sharedQwerty()->record[recordSlot::currentRoom]) {
    case 43: file = "ui/room_kitchen.png"; break;
    case 44: file = "ui/room_medic.png"; break;
    case 45: file = "ui/room_bed.png"; break;
    case 46: file = "ui/room_family.png"; break;
    default: break;  // the bathroom, and any other value
    }
    return engine::Sprite::create(file);
}
