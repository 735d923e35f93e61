// The needs clock: real minutes elapsed since the last update lower the needs, raise the energy of a
// sleeping pet and run the dirt clock.

#include "game/record/qwerty.h"

#include "engine/base/Log.h"
#include "game/record/RecordSlots.h"
#include "game/record/WrappingMath.h"
#include "game/services/Kavro.h"

namespace {

/// A need change of rate points per minute, truncated toward zero after the sign.
int pointsFor(int minutes, double rate) { return static_cast<int>(minutes * rate); }

}  // namespace

void qwerty::editStatus(int k, int delta) {
    checkIndex(k);
    long long value = static_cast<long long>(record[k]) + delta;
    if (value < 0) value = 0;
    if (value > 100) value = 100;
    record[k] = static_cast<int>(value);
}

void qwerty::countTimeDiff() { countTimeDiffAt(Kavro::getTimeNow()); }

void qwerty::countTimeDiffAt(int now) {
    int elapsed = wrappingSubtract(now, record[recordSlot::lastSeenMinute]);
    record[recordSlot::lastSeenMinute] = now;
    int energyBefore = record[recordSlot::needEnergy];
    engine::log("diffTime %d, %d = %d menit", now, record[recordSlot::lastSeenMinute], elapsed);

    editStatus(recordSlot::needFood, pointsFor(elapsed, -0.03));
    int healthMinutes = wrappingSubtract(elapsed, record[recordSlot::healthGraceMinutes]);
    if (healthMinutes > 0) {
        record[recordSlot::healthGraceMinutes] = 0;
        editStatus(recordSlot::needHealth, pointsFor(healthMinutes, -0.02));
    }
    editStatus(recordSlot::needFun, pointsFor(elapsed, -0.4));
    if (record[recordSlot::sleepState] == 1) {
        editStatus(recordSlot::needEnergy, pointsFor(elapsed, 0.22));
    } else {
        editStatus(recordSlot::needEnergy, pointsFor(elapsed, -0.1));
    }

    record[recordSlot::dirtClock] = wrappingAdd(record[recordSlot::dirtClock], elapsed);
    if (record[recordSlot::dirtClock] >= 0)
        record[recordSlot::dirtClock] = 30;  // a dirty pet always takes the same scrubbing

    if (record[recordSlot::needEnergy] > 99 && energyBefore <= 50)
        dataAchievement(recordSlot::fullEnergyCount, recordSlot::fullEnergyFirstFlag, 0);
}

bool qwerty::pomelinHungry() { return record[recordSlot::needFood] <= 25; }
bool qwerty::pomelinSleepy() { return record[recordSlot::needEnergy] <= 25; }
bool qwerty::pomelinSick() { return record[recordSlot::needHealth] <= 25; }
bool qwerty::pomelinBored() { return record[recordSlot::needFun] <= 25; }
