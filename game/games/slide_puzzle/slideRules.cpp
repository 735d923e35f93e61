/*
 * Plain arithmetic on cell numbers for sliding, scrambling and rewarding a finished board. A
 * result of scrambleCandidate can lie off the board or across a column edge, so it has to pass
 * scrambleAccepts and canSlide.
 */
#include "game/games/slide_puzzle/slideRules.h"

#include <cstdlib>

namespace slideRules {

namespace {

constexpr int kMostMovesPerTier[] = {100, 70, 50, 35, 20, 11};
constexpr int kNoExperienceFrom = 50;
constexpr int kMostExperience = 6;

}  // namespace

bool canSlide(int hole, int cell) {
    if (cell < 0 || cell >= kCells || hole < 0 || hole >= kCells || cell == hole) return false;
    const int holeColumn = hole / kSize;
    const int cellColumn = cell / kSize;
    // Counting rows from the other end is harmless, as just their difference matters. Cells 2 and
    // 3 differ in column and row, so they are refused.
    const int holeRow = kSize - 1 - hole % kSize;
    const int cellRow = kSize - 1 - cell % kSize;
    return (holeRow == cellRow && std::abs(holeColumn - cellColumn) <= 1) ||
           (holeColumn == cellColumn && std::abs(holeRow - cellRow) <= 1);
}

int scrambleCandidate(int hole, int r) {
    if (r < 25) return hole - 1;
    if (r < 50) return hole - kSize;
    if (r < 75) return hole + kSize;
    return hole + 1;
}

bool scrambleAccepts(int candidate, int lastTried) {
    return candidate >= 1 && candidate < kCells && candidate != lastTried;
}

int experienceForMoves(int moves) {
    if (moves >= kNoExperienceFrom) return 0;
    if (moves < 0) return kMostExperience;
    // Multiplying first keeps the fraction: 20 moves give 6 x 30 / 50 = 3.
    return kMostExperience * (kNoExperienceFrom - moves) / kNoExperienceFrom;
}

int tiersForMoves(int moves) {
    int tiers = 0;
    for (int most : kMostMovesPerTier)
        if (moves <= most) ++tiers;
    return tiers;
}

}  // namespace slideRules
