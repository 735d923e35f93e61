// The bitmap-font reader: any bytes as a .fnt text, then every character it declares laid out, so
// what the parser accepted (ids, sizes, pages, kerning) is also used.

#include "FuzzInput.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/label/BMFontConfiguration.h"
#include "engine/label/BMFontLayout.h"

#include <vector>

namespace {

void useFont(const engine::BMFontConfiguration& font, const std::uint8_t* data, std::size_t size) {
    // A text of the bytes themselves plus the usual characters, wrapped narrowly and not at all.
    std::vector<char32_t> text{U'A', U'b', U' ', U'\n', U'9', 0x10FFFF, 0xFFFFFFFF};
    for (std::size_t i = 0; i < size && i < 64; ++i) text.push_back(data[i]);
    for (char32_t c : text) font.character(c);
    font.kerning(U'A', U'b');
    engine::layoutBMFontText(font, text, 0, engine::TextAlignment::Left);
    engine::layoutBMFontText(font, text, 40, engine::TextAlignment::Center);
    engine::layoutBMFontText(font, text, 1, engine::TextAlignment::Right);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::BMFontConfiguration* font =
        engine::BMFontConfiguration::createWithText(fuzz::asText(data, size), "fonts/fuzz.fnt");
    if (font) useFont(*font, data, size);
    engine::ReleasePool::drain();
    engine::Log::clear();
    return 0;
}
