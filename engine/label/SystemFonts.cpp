/*
 * Turns a font name into a font file and a font file into an opened SDL_ttf font. A name goes
 * through fileForName() first, and its result is what open() takes with a size. Both fall back on
 * shared state set up on first use: the fixed name table, the one-time start of SDL_ttf and the
 * cache of opened fonts. The cache owns the fonts, so a caller must not close what open() returns.
 */
#include "engine/label/SystemFonts.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr const char* kRegular = "fonts/DejaVuSans.ttf";
constexpr const char* kBold = "fonts/DejaVuSans-Bold.ttf";

/// The classic system font names the game may ask for, lower case.
const std::map<std::string, const char*>& namedFonts() {
    static const std::map<std::string, const char*> table = {
        {"arial", kRegular},       {"arial-boldmt", kBold},       {"arial bold", kBold},
        {"courier", kRegular},     {"dejavu sans", kRegular},     {"dejavu sans bold", kBold},
        {"georgia", kRegular},     {"helvetica", kRegular},       {"helvetica-bold", kBold},
        {"helvetica bold", kBold}, {"marker felt", kRegular},     {"rockwell condensed", kRegular},
        {"thonburi", kRegular},    {"times new roman", kRegular}, {"verdana", kRegular},
    };
    return table;
}

std::string lowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 0x7F can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first: without it the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ttfReady() {
    // Runs once, so a failed start is logged once and not tried again.
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        log("LabelTTF: SDL_ttf does not start: %s", TTF_GetError());
        return false;
    }();
    return ready;
}

}  // namespace

const char* SystemFonts::defaultFontFile() { return kRegular; }

std::string SystemFonts::fileForName(const std::string& fontName) {
    // Only the test ignores case; the file is looked up with the name as given.
    if (endsWith(lowerCase(fontName), ".ttf")) {
        if (FileUtils::exists(fontName)) return fontName;
        log("LabelTTF: no font file %s, using %s", fontName.c_str(), kRegular);
        return kRegular;
    }
    // For example "Arial-BoldMT" is looked up as "arial-boldmt" and gives the bold file.
    auto it = namedFonts().find(lowerCase(fontName));
    if (it != namedFonts().end()) return it->second;
    log("LabelTTF: unknown font '%s', using %s", fontName.c_str(), kRegular);
    return kRegular;
}

TTF_Font* SystemFonts::open(const std::string& fontFile, int size) {
    if (!ttfReady()) return nullptr;
    // Never destroyed: fonts stay open until the process ends.
    static auto& fonts = *new std::map<std::pair<std::string, int>, TTF_Font*>();
    const std::string path = FileUtils::fullPath(fontFile);
    // Keyed by full path, so two spellings that resolve to one file share a font, while each size
    // has its own.
    auto key = std::make_pair(path, size);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        log("LabelTTF: cannot open font %s: %s", fontFile.c_str(), TTF_GetError());
    }
    fonts[key] = font;  // a failure too, so it is reported once
    return font;
}

}  // namespace engine
