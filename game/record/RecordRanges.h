#pragma once
// The ranges a loaded record must lie in. A damaged or hand-edited save may hold any number in any
// entry; after clampLoadedRecord the room, the needs, the coins and every selected or worn id are
// values the scenes can show.

/// Holds the current room to 43..47, the needs to 0..100, coins, experience and the level to their
/// floors, the small states (sleep, tutorial, drinking pace) to their values, and replaces a
/// selected or worn id outside its table by the new player's id in `newPlayer`.
void clampLoadedRecord(int* record, const int* newPlayer);
