#pragma once
// The rules of the 3 x 3 slide puzzle as plain functions of cell numbers, apart from the scene.
// Cells are numbered 3 x column + row, columns from the left and rows from the top.

namespace slideRules {

constexpr int kSize = 3;
constexpr int kCells = kSize * kSize;

/// The piece in cell may slide into the hole: both on the board and side by side or one above the
/// other.
bool canSlide(int hole, int cell);

/// The cell a scramble step tries for a draw r in 0..99: left of, above, below or right of the hole
/// in the numbering (it may be off the board or not next to the hole; the caller rejects those).
int scrambleCandidate(int hole, int r);

/// A scramble step may use the candidate: on the board but never cell 0, and not the cell tried
/// last.
bool scrambleAccepts(int candidate, int lastTried);

/// Experience for solving in moves: trunc(6 x (1 - moves / 50)), nothing from 50 moves on.
int experienceForMoves(int moves);

/// The achievement tiers reached by solving in moves, as a count of the six (100, 70, 50, 35, 20,
/// 11 moves or fewer).
int tiersForMoves(int moves);

}  // namespace slideRules
