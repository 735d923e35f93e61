#pragma once
// A lookup over ids written as rows of "first id .. last id -> value", read top to bottom.

#include <cstddef>
#include <span>

// The tables keep the layout of the rows they hold.
// clang-format off

namespace catalog {

struct IdRange {
    int first;
    int last;
    int value;
};

/// True when no id lies in two rows, so the order of the rows cannot hide one of them.
constexpr bool rowsApart(std::span<const IdRange> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].first > rows[i].last) return false;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i].first <= rows[j].last && rows[j].first <= rows[i].last) return false;
        }
    }
    return true;
}

/// The value of the first row whose range holds id, or fallback when none does.
inline int lookupRange(std::span<const IdRange> rows, int id, int fallback) {
    for (const IdRange& row : rows) {
        if (id >= row.first && id <= row.last) return row.value;
    }
    return fallback;
}

}  // namespace catalog
// clang-format on
