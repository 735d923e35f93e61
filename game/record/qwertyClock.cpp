// The needs clock: real minutes elapsed since the last update lower the needs, raise the energy of a
// sleeping pet and run the dirt clock.

#include "game/record/qwerty.h"

#include "engine/base/Log.h"
#include "game/record/WrappingMath.h"
#include "game/services/Kavro.h"

namespace {

/// A need change of rate points per minute, truncated toward zero after the sign.
int pointsFor(int minutes, double rate) { return static_cast<int>(minutes * rate); }

}  // namespace

void qwerty::editStatus(int k, int delta) {
    long long value = static_cast<long long>(record[k]) + delta;
    if (value < 0) value = 0;
    if (value > 100) value = 100;
    record[k] = static_cast<int>(value);
}

void qwerty::countTimeDiff() { countTimeDiffAt(Kavro::getTimeNow()); }

void qwerty::countTimeDiffAt(int now) {
    int elapsed = wrappingSubtract(now, record[5]);
    record[5] = now;
    int energyBefore = record[7];
    engine::log("diffTime %d, %d = %d menit", now, record[5], elapsed);

    editStatus(6, pointsFor(elapsed, -0.03));
    int healthMinutes = wrappingSubtract(elapsed, record[15]);
    if (healthMinutes > 0) {
        record[15] = 0;
        editStatus(8, pointsFor(healthMinutes, -0.02));
    }
    editStatus(9, pointsFor(elapsed, -0.4));
    if (record[13] == 1) {
        editStatus(7, pointsFor(elapsed, 0.22));
    } else {
        editStatus(7, pointsFor(elapsed, -0.1));
    }

    record[16] = wrappingAdd(record[16], elapsed);
    if (record[16] >= 0) record[16] = 30;  // a dirty pet always takes the same scrubbing

    if (record[7] > 99 && energyBefore <= 50) dataAchievement(16626, 16650, 0);
}

bool qwerty::pomelinHungry() { return record[6] <= 25; }
bool qwerty::pomelinSleepy() { return record[7] <= 25; }
bool qwerty::pomelinSick() { return record[8] <= 25; }
bool qwerty::pomelinBored() { return record[9] <= 25; }
