/*
 * Brings a loaded record back into range in place, in two ways. Plain numbers are clamped to the
 * nearest limit, while item ids outside their table are replaced by the id in the same slot of
 * newPlayer. That second record must be filled beforehand with legal ids, because its values are
 * copied unchecked.
 */
#include "game/record/RecordRanges.h"

#include "game/record/RecordSlots.h"

#include <algorithm>
#include <climits>

namespace {

struct IdTable {
    int slot;
    int first;
    int last;
    bool noneAllowed;  // -1, nothing selected, is a legal value
};

// Both ends of a range are legal, and neighbouring tables do not overlap: 729 is valid as pants
// but not as clothes, where the last id is 728.
constexpr IdTable kIdTables[] = {
    {recordSlot::selectedMilk, 103, 110, true},   {recordSlot::soapColour, 202, 251, false},
    {recordSlot::selectedPotion, 171, 175, true}, {recordSlot::lampColour, 16560, 16609, false},
    {recordSlot::showerColour, 253, 302, false},  {recordSlot::wornHair, 770, 4770, false},
    {recordSlot::wornClothes, 648, 728, false},   {recordSlot::wornPants, 729, 769, false},
    {recordSlot::wornShoes, 4771, 5571, false},   {recordSlot::wornHat, 5572, 7972, false},
    {recordSlot::wornGlasses, 7973, 9973, false}, {recordSlot::wornTops, 13975, 16375, false},
    {recordSlot::wornShirt, 9974, 13974, false},  {recordSlot::wornEyes, 607, 647, false},
};

bool inTable(int id, int first, int last, bool noneAllowed) {
    return (id >= first && id <= last) || (noneAllowed && id == -1);
}

}  // namespace

void clampLoadedRecord(int* record, const int* newPlayer) {
    record[recordSlot::playerLevel] = std::max(record[recordSlot::playerLevel], 1);
    record[recordSlot::playerExp] = std::max(record[recordSlot::playerExp], 0);
    record[recordSlot::coins] = std::clamp(record[recordSlot::coins], 0, INT_MAX);
    record[recordSlot::currentRoom] = std::clamp(record[recordSlot::currentRoom], 43, 47);
    for (int need : {recordSlot::needFood, recordSlot::needEnergy, recordSlot::needHealth, recordSlot::needFun})
        record[need] = std::clamp(record[need], 0, 100);
    record[recordSlot::sleepState] = std::clamp(record[recordSlot::sleepState], 0, 2);
    record[recordSlot::drinkPace] = std::clamp(record[recordSlot::drinkPace], 1, 4);
    record[recordSlot::tutorialStep] = std::clamp(record[recordSlot::tutorialStep], 0, 2);

    // An id is never moved to the nearest limit, which would select an unrelated item: a wornHair
    // of 5000 becomes the new player's 805, not 4770.
    auto keepId = [&](int slot, int first, int last, bool noneAllowed) {
        if (!inTable(record[slot], first, last, noneAllowed)) record[slot] = newPlayer[slot];
    };
    for (const IdTable& table : kIdTables) keepId(table.slot, table.first, table.last, table.noneAllowed);
    // The surfaces take one entry per room, so offset 4 checks room 47 in each of the four blocks.
    for (int room = 0; room < 5; ++room) {
        keepId(recordSlot::wallColour + room, 303, 353, false);
        keepId(recordSlot::wallPattern + room, 354, 454, false);
        keepId(recordSlot::floorColour + room, 455, 505, false);
        keepId(recordSlot::floorPattern + room, 506, 606, false);
    }
}
