// The record in the settings store: one text under "saveData", and "thereSave" telling a start
// that there is one to load.

#include "game/record/qwerty.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/RecordSlots.h"
#include "game/record/RecordText.h"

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
    recordFromText(text, record, kRecordSize);
    for (int k = recordSlot::transientSlot; k <= recordSlot::lastTransientSlot; ++k) record[k] = 0;
}
