#include "game/record/RecordText.h"

#include <charconv>
#include <cstdlib>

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

/// The classic text-to-integer conversion of a field: leading blanks and a sign, then digits; it
/// stops at the first other character, which is why the "|" after a field ends it. Out-of-range
/// numbers wrap as the C library's conversion does.
int fieldValue(const char* field) {
    return static_cast<int>(std::strtol(field, nullptr, 10));
}

}  // namespace

void recordFromText(const std::string& text, int* record, int count) {
    std::size_t fieldStart = 0;
    bool lastField = false;
    for (int i = 0; i < count; ++i) {
        record[i] = fieldValue(text.c_str() + fieldStart);
        if (lastField) continue;
        std::size_t separator = text.find('|', fieldStart);
        if (separator == std::string::npos) {
            lastField = true;  // the remainder stays: every later entry reads it again
        } else {
            fieldStart = separator + 1;
        }
    }
}
