#include "game/record/RecordText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <vector>

namespace {

/// Writes value in decimal at out and returns the end. Most entries are small counts and flags, so
/// one-digit values take a path of their own.
char* writeDecimal(char* out, int value) {
    if (value >= 0 && value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    return std::to_chars(out, out + 11, value).ptr;
}

}  // namespace

std::string recordToText(const int* record, int count) {
    if (count <= 0) return {};
    // At most 11 characters a number ("-2147483648") and a separator, written into a buffer kept
    // from call to call (a fresh one would be cleared first), then copied out at their length.
    thread_local std::vector<char> buffer;
    buffer.resize(std::max(buffer.size(), static_cast<std::size_t>(count) * 12));
    char* const begin = buffer.data();
    char* out = writeDecimal(begin, record[0]);
    for (int i = 1; i < count; ++i) {
        *out++ = '|';
        out = writeDecimal(out, record[i]);
    }
    return std::string(begin, out);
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
