#pragma once
// Record entries the stage pays into.

namespace stageRecord {

/// coins (record[3]) += amount, held within the range of the entry.
void addCoins(int amount);

}  // namespace stageRecord
