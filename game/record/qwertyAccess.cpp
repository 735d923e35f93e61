// Entry access and the achievement counters.

#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"

#include "game/record/WrappingMath.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

// Reads and changes single entries of the shared record, creating that record on first use through
// sharedQwerty. The counters build on each other: dataAchievement raises an entry and lets
// achievementCheck mark flags, which achievementPopup later finds. None of these functions calls
// saveData, so keeping a change is up to the caller.
void qwerty::checkIndex([[maybe_unused]] int k) {
#if !defined(NDEBUG) || defined(POMELIN_CHECKED)
    if (k >= 0 && k < kRecordSize) return;
    std::fprintf(stderr, "record index %d outside 0..%d\n", k, kRecordSize - 1);
    std::abort();
#endif
}

int qwerty::dataGet(int k) {
    checkIndex(k);
    return sharedQwerty()->record[k];
}

void qwerty::dataSet(int k, int v) {
    checkIndex(k);
    sharedQwerty()->record[k] = v;
}

void qwerty::dataIncrement(int k, int n) {
    checkIndex(k);
    int& entry = sharedQwerty()->record[k];
    entry = wrappingAdd(entry, n);
}

void qwerty::dataDecrement(int k, int n) {
    checkIndex(k);
    int& entry = sharedQwerty()->record[k];
    entry = wrappingSubtract(entry, n);
    // Taking 5 from an entry of 3 gives -2, which is stored as 0.
    if (entry < 0) entry = 0;
}

void qwerty::achievementCheck(int k, int flag, int threshold) {
    checkIndex(k);
    checkIndex(flag);
    int* record = sharedQwerty()->record;
    // Only a flag of 0 is raised, so an announced achievement (2) does not fall back to 1 and pop
    // up again.
    if (record[k] >= threshold && record[flag] == 0) record[flag] = 1;
}

void qwerty::dataAchievement(int k, int firstFlag, int skip) {
    static const int ladder[7] = {2, 10, 50, 100, 500, 1000, 5000};
    checkIndex(k);
    int& counter = sharedQwerty()->record[k];
    // Counted before the check, so the call that brings the counter to 10 also marks the tier for
    // 10.
    counter = wrappingAdd(counter, 1);
    if (skip != 0) return;
    for (int i = 0; i < 7; ++i) achievementCheck(k, firstFlag + i, ladder[i]);
}

int qwerty::achievementPopup() {
    const int* record = sharedQwerty()->record;
    for (int k = recordSlot::achievementFlag; k <= recordSlot::lastPopupScan; ++k) {
        if (record[k] == 1) return k;
    }
    return -1;
}

void qwerty::creditCoins(int n) {
    int& purse = sharedQwerty()->record[recordSlot::coins];
    // Summed in 64 bits, so a full purse plus n cannot overflow before the clamp.
    const long long total = static_cast<long long>(purse) + n;
    purse = static_cast<int>(std::clamp<long long>(total, 0, INT_MAX));
}

int qwerty::shownItem(int first, int last, int chosen) {
    const int preview = sharedQwerty()->record[recordSlot::previewItem];
    return preview >= first && preview <= last ? preview : chosen;
}
