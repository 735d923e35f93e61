/*
 * Converts floats to and from text through two routes, the C library and the C++ library. The
 * build picks which one floatText and parseFloat use.
 */
#include "engine/base/FloatText.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string floatTextByPrintf(float value) {
    char buffer[32];
    // The fewest significant digits that read back exactly, as to_chars gives them.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        // For 0.75, one digit gives "0.8", which reads back differently; two give "0.75" and stop
        // the loop. Nine digits are enough for any finite float.
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

bool parseFloatByStrtof(std::string_view text, float& value) {
    // from_chars takes no sign '+', no leading blanks and no hexadecimal prefix; neither does this.
    if (text.empty() || text.size() > 64) return false;
    if (text.find_first_of(" \t\n\r\f\v+xX") != std::string_view::npos) return false;
    // A string_view need not end in a null character, which strtof requires.
    std::string copy(text);
    char* end = nullptr;
    // strtof leaves errno alone on success, so an old ERANGE would look like a new one.
    errno = 0;
    float parsed = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    value = parsed;
    return true;
}

#ifdef __EMSCRIPTEN__

std::string floatText(float value) { return floatTextByPrintf(value); }
bool parseFloat(std::string_view text, float& value) { return parseFloatByStrtof(text, value); }

#else

std::string floatText(float value) {
    char buffer[32];
    // The longest result fits well within 32 characters, so no error is checked. to_chars writes
    // no terminator, hence the explicit end.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

bool parseFloat(std::string_view text, float& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing "12px" succeeds but stops at the "p", so the end must be tested too.
    return error == std::errc() && end == text.data() + text.size();
}

#endif

}  // namespace engine
