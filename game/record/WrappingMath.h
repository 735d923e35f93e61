#pragma once
// Entries of a damaged record may hold any value: sums of entries wrap around instead of
// overflowing, as the arithmetic of the hardware does.

inline int wrappingAdd(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }

inline int wrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
