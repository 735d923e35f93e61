/*
 * Decodes UTF-8 and measures it by character. decode() checks each sequence fully, while the two
 * length functions only tell continuation bytes from the rest, so for malformed text length() can
 * differ from the number of decoded code points.
 */
#include "engine/label/Utf8.h"

namespace engine::utf8 {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::vector<char32_t> decode(const std::string& text) {
    std::vector<char32_t> codes;
    codes.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        std::size_t extra = 0;
        char32_t code = 0;
        // The smallest code that needs this many bytes; a lower result is an overlong form. C0 80
        // gives 0, below 0x80, and decodes as two replacements.
        char32_t minimum = 0;
        if (lead < 0x80) {
            codes.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07, minimum = 0x10000;
        } else {
            codes.push_back(kReplacement);
            ++i;
            continue;
        }
        bool valid = i + extra < size;
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            if (!isContinuation(bytes[i + k]))
                valid = false;
            else
                code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            codes.push_back(kReplacement);
            // Moves on by one byte only, so a good character right after a broken lead byte is
            // still decoded.
            ++i;
            continue;
        }
        codes.push_back(code);
        i += extra + 1;
    }
    return codes;
}

std::size_t lastCharLength(const std::string& text) {
    std::size_t n = text.size();
    if (n == 0) return 0;
    std::size_t count = 1;
    while (count < n && isContinuation(static_cast<unsigned char>(text[n - count]))) ++count;
    return count;
}

std::size_t length(const std::string& text) {
    std::size_t count = 0;
    for (char c : text)
        if (!isContinuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

}  // namespace engine::utf8
