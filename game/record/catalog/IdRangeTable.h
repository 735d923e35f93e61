#pragma once
// A lookup over ids written as rows of "first id .. last id -> value", read top to bottom.

#include <span>

namespace catalog {

struct IdRange {
    int first;
    int last;
    int value;
};

/// The value of the first row whose range holds id, or fallback when none does.
inline int lookupRange(std::span<const IdRange> rows, int id, int fallback) {
    for (const IdRange& row : rows) {
        if (id >= row.first && id <= row.last) return row.value;
    }
    return fallback;
}

}  // namespace catalog
