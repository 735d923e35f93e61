#include "game/record/qwerty.h"

#include "engine/storage/SettingsStore.h"
#include "game/record/NewPlayerRecord.h"
#include "game/record/RecordSlots.h"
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

void qwerty::fillNewRecord() { fillNewPlayerRecord(record, NewPlayerDraws::random, Kavro::getTimeNow()); }
