/*
 * Changes the coin entry of the shared record in place.
 */
#include "game/stage/StageRecord.h"

#include "game/record/qwerty.h"

#include <climits>

namespace stageRecord {

namespace {
constexpr int kCoins = 3;
}

void addCoins(int amount) {
    int& purse = qwerty::sharedQwerty()->record[kCoins];
    // Summed in 64 bits, since an int sum could overflow before being clamped.
    const long long total = static_cast<long long>(purse) + amount;
    purse = total > INT_MAX ? INT_MAX : (total < INT_MIN ? INT_MIN : static_cast<int>(total));
}

}  // namespace stageRecord
