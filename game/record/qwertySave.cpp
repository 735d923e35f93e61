// The record in the settings store: one text under "saveData", and "thereSave" telling a start
// that there is one to load.

#include "game/record/qwerty.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/NewPlayerRecord.h"
#include "game/record/RecordRanges.h"
#include "game/record/RecordSlots.h"
#include "game/record/RecordText.h"
#include "game/services/Kavro.h"

#include <algorithm>
#include <climits>
#include <vector>

void qwerty::saveData() {
    std::string text = recordToText(record, kRecordSize);
    engine::logLine("saveStr " + text);  // unformatted: printf would copy 40 KB byte by byte
    engine::SettingsStore& store = engine::SettingsStore::shared();
    // Both keys go into the same flush, which the store commits as one transaction: a save is
    // either wholly on disk or not at all, so a crash never leaves "thereSave" without its text.
    store.setBoolForKey("thereSave", true);
    store.setStringForKey("saveData", text);
    store.flush();
}

void qwerty::loadData() {
    std::string text = engine::SettingsStore::shared().getStringForKey("saveData");
    engine::log("loader %s", text.c_str());
    loadText(text);
}

void qwerty::loadText(const std::string& text) {
    // An entry the text does not give, or gives as no number, keeps the new player's value; the
    // random slots take fixed values, so a load draws nothing from the random stream.
    // A text without the minute last seen is seen now: the host is asked only then.
    constexpr int kNoMinute = INT_MIN;
    std::vector<int> newPlayer(kRecordSize, 0);
    fillNewPlayerRecord(newPlayer.data(), NewPlayerDraws::fixed, kNoMinute);
    std::copy(newPlayer.begin(), newPlayer.end(), record);
    recordFromText(text, record, kRecordSize);
    if (record[recordSlot::lastSeenMinute] == kNoMinute) record[recordSlot::lastSeenMinute] = Kavro::getTimeNow();
    clampLoadedRecord(record, newPlayer.data());
    for (int k = recordSlot::transientSlot; k <= recordSlot::lastTransientSlot; ++k) record[k] = 0;
}
