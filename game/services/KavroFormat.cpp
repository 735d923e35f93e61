// Kavro's text formatting.

#include "game/services/Kavro.h"

#include "engine/base/Log.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>

namespace {

// One shared buffer, as the callers expect: the text stays valid until the next eChar call.
char eCharBuffer[Kavro::kECharLimit + 1];

}  // namespace

const char* Kavro::eChar(const char* format, ...) {
    if (!format) {
        eCharBuffer[0] = '\0';
        return eCharBuffer;
    }
    va_list args;
    va_start(args, format);
    int wanted = std::vsnprintf(eCharBuffer, sizeof eCharBuffer, format, args);
    va_end(args);
    if (wanted < 0) {
        eCharBuffer[0] = '\0';
    } else if (static_cast<std::size_t>(wanted) > kECharLimit) {
        // vsnprintf has already cut the text at the limit and terminated it.
        engine::log("eChar: text of %d characters cut to %zu", wanted, kECharLimit);
    }
    return eCharBuffer;
}

std::string Kavro::convertInt(int n) { return std::to_string(n); }

std::string Kavro::moneyFormat(const std::string& text) {
    std::string result;
    result.reserve(text.size() + text.size() / 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t remaining = text.size() - i;
        if (i > 0 && remaining % 3 == 0) result += ',';
        result += text[i];
    }
    return result;
}

std::string Kavro::firstLetterCapital(const std::string& text) {
    std::string result = text;
    bool startOfWord = true;
    for (char& c : result) {
        if (startOfWord) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        startOfWord = c == ' ';
    }
    return result;
}
