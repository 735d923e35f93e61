#pragma once
// Colour and outfit ids come in blocks of 40, one per style, the position in the block being the
// tint. A damaged record may hold any id, so the distance from the block's first id is taken in
// 64 bits: the result is exact for every int and never overflows.

/// (id - first) % 40, with the sign of (id - first) as the C operators give it.
constexpr int tintIndex(int id, int first) { return static_cast<int>((static_cast<long long>(id) - first) % 40); }

/// (id - first) / 40, rounded toward zero.
constexpr int styleIndex(int id, int first) { return static_cast<int>((static_cast<long long>(id) - first) / 40); }
