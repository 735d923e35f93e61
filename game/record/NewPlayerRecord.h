#pragma once
// The new player's record: the values a first start saves, and what a load keeps in every entry the
// saved text does not give.

/// Random slots drawn from the game's random stream (a first start), or set to fixed legal values
/// that take nothing from the stream (a load, whose stream the mini-games' seeded runs depend on).
enum class NewPlayerDraws { random, fixed };

/// Sets the new player's values in record[0..19999], with `nowMinute` (the host's minute count) as
/// the minute last seen; entries the new player leaves at 0 are not touched, so the caller starts
/// from zeros.
void fillNewPlayerRecord(int* record, NewPlayerDraws draws, int nowMinute);
