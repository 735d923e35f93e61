// The record in the settings store: one text under "saveData", its check under "saveCheck" (a hash
// of the text, for damage SQLite cannot see), and "thereSave" telling a start that there is one to
// load, all three committed in one flush. Beside the store, "<store>.lastgood" keeps the save that
// a start last found intact: a damaged save is copied aside and that one loads instead.

#include "game/record/qwerty.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/NewPlayerRecord.h"
#include "game/record/RecordRanges.h"
#include "game/record/RecordSlots.h"
#include "game/record/RecordText.h"
#include "game/services/Kavro.h"

#include <xxhash.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr const char* kFlagKey = "thereSave";
constexpr const char* kTextKey = "saveData";
constexpr const char* kCheckKey = "saveCheck";

bool saveFailed = false;

std::string checkOf(const std::string& text) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(XXH3_64bits(text.data(), text.size())));
    return hex;
}

template <typename T>
const T* valueOf(const std::optional<engine::SettingsStore::Value>& value) {
    return value ? std::get_if<T>(&*value) : nullptr;
}

/// What a store holds of the record, each key read by the type it must have.
struct StoredSave {
    bool present = false;  // any of the three keys is there
    std::string fault;     // why the save cannot be loaded as it is; "" when it can
    std::string text;
    bool textChecked = false;  // the text matches its check (then it loads whatever else is damaged)
};

StoredSave inspect(const engine::SettingsStore& store) {
    StoredSave saved;
    const auto flag = store.get(kFlagKey);
    const auto text = store.get(kTextKey);
    const auto check = store.get(kCheckKey);
    const bool* flagValue = valueOf<bool>(flag);
    saved.present = text || check || (flag && !(flagValue && !*flagValue));
    if (!saved.present) return saved;
    const std::string* textValue = valueOf<std::string>(text);
    const std::string* checkValue = valueOf<std::string>(check);
    if (textValue) saved.text = *textValue;
    saved.textChecked = textValue && checkValue && *checkValue == checkOf(*textValue);
    if (flag && !flagValue)
        saved.fault = "\"thereSave\" is not a flag";
    else if (!flagValue || !*flagValue)
        saved.fault = "a save text without its save flag";
    else if (!text)
        saved.fault = "the save flag without a save text";
    else if (!textValue)
        saved.fault = "\"saveData\" is not a text";
    else if (textValue->empty())
        saved.fault = "an empty save text";
    else if (check && !checkValue)
        saved.fault = "\"saveCheck\" is not a text";
    else if (check && !saved.textChecked)
        saved.fault = "the save text does not match its check";
    // A save without a check was written before saves had one: it loads as it is.
    return saved;
}

std::string lastGoodPath(const engine::SettingsStore& store) { return store.path() + ".lastgood"; }

std::optional<std::string> readLastGood(const engine::SettingsStore& store) {
    engine::SettingsStore kept(lastGoodPath(store));
    StoredSave saved = inspect(kept);
    if (!saved.present || !saved.fault.empty() || !saved.textChecked) return std::nullopt;
    return saved.text;
}

void keepLastGood(const engine::SettingsStore& store, const std::string& text) {
    engine::SettingsStore kept(lastGoodPath(store));
    kept.setBoolForKey(kFlagKey, true);
    kept.setStringForKey(kTextKey, text);
    kept.setStringForKey(kCheckKey, checkOf(text));
    if (!kept.flush()) engine::log("the last good save could not be kept in \"%s\"", kept.path().c_str());
}

}  // namespace

bool qwerty::saveData() {
    std::string text = recordToText(record, kRecordSize);
    engine::logLine("saveStr " + text);  // unformatted: printf would copy 40 KB byte by byte
    engine::SettingsStore& store = *engine::SettingsStore::getInstance();
    // The keys go into the same flush, which the store commits as one transaction: a save is
    // either wholly on disk or not at all, so a crash never leaves "thereSave" without its text.
    store.setBoolForKey(kFlagKey, true);
    store.setStringForKey(kCheckKey, checkOf(text));
    store.setStringForKey(kTextKey, std::move(text));
    if (store.flush()) return true;
    saveFailed = true;
    engine::log("the record could not be saved: it is kept in memory and the next save tries again");
    return false;
}

bool qwerty::aSaveHasFailed() { return saveFailed; }

void qwerty::loadData() { loadSavedText(engine::SettingsStore::getInstance()->getStringForKey(kTextKey)); }

void qwerty::loadSavedText(const std::string& text) {
    engine::log("loader %s", text.c_str());
    // An entry the text does not give, or gives as no number, keeps the new player's value; the
    // random slots take fixed values, so a load draws nothing from the random stream. A text without
    // the minute last seen is seen now: the host is asked only then.
    constexpr int kNoMinute = INT_MIN;
    std::vector<int> newPlayer(kRecordSize, 0);
    fillNewPlayerRecord(newPlayer.data(), NewPlayerDraws::fixed, kNoMinute);
    std::copy(newPlayer.begin(), newPlayer.end(), record);
    recordFromText(text, record, kRecordSize);
    if (record[recordSlot::lastSeenMinute] == kNoMinute) record[recordSlot::lastSeenMinute] = Kavro::getTimeNow();
    clampLoadedRecord(record, newPlayer.data());
    for (int k = recordSlot::transientSlot; k <= recordSlot::lastTransientSlot; ++k) record[k] = 0;
}

void qwerty::createRecord() {
    engine::SettingsStore& store = *engine::SettingsStore::getInstance();
    std::fill(std::begin(record), std::end(record), 0);
    StoredSave saved = inspect(store);
    if (saved.fault.empty() && !saved.present && !store.movedAsidePath().empty())
        saved.fault = "the settings store could not be read";
    bool newPlayer = false;
    if (saved.present && saved.fault.empty()) {
        loadData();
    } else if (!saved.fault.empty()) {
        engine::log("the saved record is damaged (%s)", saved.fault.c_str());
        if (store.movedAsidePath().empty()) store.keepCopyAside();
        std::optional<std::string> good = saved.textChecked ? saved.text : readLastGood(store);
        if (good) {
            engine::log(saved.textChecked ? "its text is intact and loads" : "the last good save loads instead");
            loadSavedText(*good);
        } else {
            engine::log("no good save is kept: a new player's record starts");
            fillNewRecord();
            newPlayer = true;
        }
        saveData();
    } else {
        fillNewRecord();
        saveData();
        newPlayer = true;
    }
    store.setBoolForKey("newUser_102", true);
    if (newPlayer) store.setBoolForKey("newUser_101", true);
    record[recordSlot::previewItem] = -1;
    keepLastGood(store, recordToText(record, kRecordSize));
}
