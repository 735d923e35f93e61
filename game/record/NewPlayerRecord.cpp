/*
 * Writes the starting values of a player straight into the record by index. Named slots, a few
 * bare indices and item ids share the one array, so setting record[id] to 1 marks an item as
 * owned. The highest index written is 17021, so the array must reach at least that far.
 */
#include "game/record/NewPlayerRecord.h"

#include "game/record/RecordSlots.h"
#include "game/services/Kavro.h"

#include <algorithm>

void fillNewPlayerRecord(int* record, NewPlayerDraws draws, int nowMinute) {
    const bool draw = draws == NewPlayerDraws::random;
    record[recordSlot::playerLevel] = 1;
    record[recordSlot::playerExp] = 0;
    record[2] = 100;
    record[recordSlot::coins] = 500;
    record[recordSlot::currentRoom] = 43;
    record[recordSlot::lastSeenMinute] = nowMinute;
    record[recordSlot::needFood] = 100;
    record[recordSlot::needEnergy] = 100;
    record[recordSlot::needHealth] = 100;
    record[recordSlot::needFun] = 100;
    record[10] = 10;
    record[11] = 10;
    record[recordSlot::sleepState] = 0;
    record[recordSlot::healthGraceMinutes] = 0;
    record[recordSlot::dirtClock] = -900;
    record[17] = 0;
    record[18] = 0;
    // The random slots, drawn in this order from the seeded stream, or their fixed fallbacks.
    record[recordSlot::drinkPace] = draw ? Kavro::randomKavro(1, 4) : 2;
    // Without draws the short circuit gives 999 and leaves the stream alone; with them, a draw up
    // to 50 gives 999 and a higher one 998.
    record[22] = !draw || Kavro::randomKavro(0, 100) <= 50 ? 999 : 998;

    int order[3] = {1, 2, 3};
    if (draw) Kavro::shuffleArray(order, 3);
    std::copy(order, order + 3, record + 23);
    int milks[5] = {104, 105, 106, 107, 108};
    if (draw) Kavro::shuffleArray(milks, 5);
    // Only the first two of the five go into slots 26 and 27, so they always differ; without a
    // shuffle they are 104 and 105.
    std::copy(milks, milks + 2, record + 26);

    record[recordSlot::selectedMilk] = -1;
    record[recordSlot::soapColour] = 204;
    record[recordSlot::selectedPotion] = -1;
    record[recordSlot::lampColour] = 16567;
    record[recordSlot::showerColour] = 260;

    // Per room 43..47: wall colour, wall pattern, floor colour, floor pattern.
    const int wallColour[5] = {304, 308, 313, 305, 312};
    const int floorColour[5] = {456, 460, 465, 457, 464};
    // Offset 2 is room 45: wall colour 313 goes to slot 45 and floor colour 465 to slot 65.
    for (int room = 0; room < 5; ++room) {
        record[recordSlot::wallColour + room] = wallColour[room];
        record[recordSlot::wallPattern + room] = 354;
        record[recordSlot::floorColour + room] = floorColour[room];
        record[recordSlot::floorPattern + room] = 506;
    }

    record[recordSlot::wornHair] = 805;
    record[recordSlot::wornClothes] = 648;
    record[recordSlot::wornPants] = 729;
    record[recordSlot::wornShoes] = 4771;
    record[87] = 16498;
    record[recordSlot::wornHat] = 5572;
    record[recordSlot::wornGlasses] = 7973;
    record[recordSlot::wornTops] = 13975;
    record[recordSlot::wornShirt] = 9974;
    record[recordSlot::wornEyes] = 607;
    record[108] = 0;

    // Every id worn or used on a room surface above must also be listed here, or the player would
    // start with an item not owned.
    const int owned[] = {204, 260, 304, 305, 308, 312,  313,  354,  456,  457,   460,   464,   465,
                         506, 607, 648, 729, 805, 4771, 5572, 7973, 9974, 13975, 16567, 16498, 17021};
    for (int id : owned) record[id] = 1;

    record[recordSlot::freePhoto] = 1;
    record[recordSlot::tutorialStep] = 0;
    record[recordSlot::previewItem] = -1;
}
