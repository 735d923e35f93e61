#include "game/record/RecordText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

std::string recordToText(const int* record, int count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 4);
    char digits[16];
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += '|';
        auto end = std::to_chars(digits, digits + sizeof digits, record[i]).ptr;
        text.append(digits, end);
    }
    return text;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

/// The leading decimal integer of the field [begin, end), as the C library reads one (blanks, a
/// sign, digits, then anything), saturated at the int range; nothing when there are no digits.
std::optional<int> fieldValue(const char* begin, const char* end) {
    const char* p = begin;
    while (p != end && isBlank(*p)) ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end || *p < '0' || *p > '9') return std::nullopt;
    long long magnitude = 0;
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        if (magnitude <= kLimit) magnitude = magnitude * 10 + (*p - '0');
    }
    if (negative) return static_cast<int>(-std::min(magnitude, kLimit));
    return static_cast<int>(std::min<long long>(magnitude, INT_MAX));
}

}  // namespace

void recordFromText(const std::string& text, int* record, int count) {
    const char* p = text.data();
    const char* const end = p + text.size();
    for (int i = 0; i < count; ++i) {
        const char* separator = std::find(p, end, '|');
        if (std::optional<int> value = fieldValue(p, separator)) record[i] = *value;
        if (separator == end) return;
        p = separator + 1;
    }
}
