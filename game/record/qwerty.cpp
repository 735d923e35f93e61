#include "game/record/qwerty.h"

#include "engine/storage/SettingsStore.h"
#include "game/services/Kavro.h"

#include <algorithm>

qwerty::qwerty() { std::fill(std::begin(record), std::end(record), 0); }

qwerty::~qwerty() = default;

qwerty* qwerty::sharedQwerty() {
    static qwerty* instance = nullptr;
    if (!instance) {
        // Published before the creation runs, so anything it reaches sees this one instance.
        instance = new qwerty();
        instance->init();
        instance->createRecord();
    }
    return instance;
}

void qwerty::createRecord() {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    bool thereSave = store.getBoolForKey("thereSave");
    std::fill(std::begin(record), std::end(record), 0);
    if (thereSave) {
        loadData();
        store.setBoolForKey("newUser_102", true);
    } else {
        fillNewRecord();
        saveData();
        store.setBoolForKey("newUser_102", true);
        store.setBoolForKey("newUser_101", true);
    }
    record[17016] = -1;  // previewItem: nothing tried on
}

void qwerty::fillNewRecord() {
    record[0] = 1;      // playerLevel
    record[1] = 0;      // playerExp
    record[2] = 100;
    record[3] = 500;    // coins
    record[4] = 43;     // currentRoom: kitchen
    record[5] = Kavro::getTimeNow();  // lastSeenMinute
    record[6] = 100;    // needFood
    record[7] = 100;    // needEnergy
    record[8] = 100;    // needHealth
    record[9] = 100;    // needFun
    record[10] = 10;
    record[11] = 10;
    record[13] = 0;     // sleepState
    record[15] = 0;     // healthGraceMinutes
    record[16] = -900;  // dirtClock
    record[17] = 0;
    record[18] = 0;
    record[21] = Kavro::randomKavro(1, 4);  // drinkPace
    record[22] = Kavro::randomKavro(0, 100) <= 50 ? 999 : 998;

    int order[3] = {1, 2, 3};
    Kavro::shuffleArray(order, 3);
    std::copy(order, order + 3, record + 23);
    int milks[5] = {104, 105, 106, 107, 108};
    Kavro::shuffleArray(milks, 5);
    std::copy(milks, milks + 2, record + 26);

    record[28] = -1;     // selectedMilk
    record[29] = 204;    // soapColour
    record[30] = -1;     // selectedPotion
    record[31] = 16567;  // lampColour
    record[32] = 260;    // showerColour

    // Per room 43..47: wall colour, wall pattern, floor colour, floor pattern.
    const int wallColour[5] = {304, 308, 313, 305, 312};
    const int floorColour[5] = {456, 460, 465, 457, 464};
    for (int room = 0; room < 5; ++room) {
        record[43 + room] = wallColour[room];
        record[53 + room] = 354;
        record[63 + room] = floorColour[room];
        record[73 + room] = 506;
    }

    record[83] = 805;    // wornHair
    record[84] = 648;    // wornClothes
    record[85] = 729;    // wornPants
    record[86] = 4771;   // wornShoes
    record[87] = 16498;
    record[88] = 5572;   // wornHat
    record[89] = 7973;   // wornGlasses
    record[90] = 13975;  // wornTops
    record[91] = 9974;   // wornShirt
    record[92] = 607;    // wornEyes
    record[108] = 0;

    const int owned[] = {204,  260,  304,  305,  308,  312,  313,  354,   456,   457,   460,   464,   465,
                         506,  607,  648,  729,  805,  4771, 5572, 7973,  9974,  13975, 16567, 16498, 17021};
    for (int id : owned) record[id] = 1;

    record[16376] = 1;   // freePhoto
    record[16377] = 0;   // tutorialStep
    record[17016] = -1;  // previewItem
}
