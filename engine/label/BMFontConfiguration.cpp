/*
 * Turns the text of a font description into lookup tables for glyphs, page image paths and kerning
 * amounts. A request by path goes to the cache first; on a miss the file is read and a new object
 * parses it line by line, each line being cut into a tag and key=value pairs. The common line has
 * to precede page and char lines, because it sets the page count they are checked against. Parsing
 * stops with a message at the first line it refuses, and a configuration that failed is not
 * cached. After parsing, the tables are only read.
 */
#include "engine/label/BMFontConfiguration.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

namespace engine {
namespace {

// The map is built on the first call, so it does not depend on the initialization order of other
// static objects. Its keys are the paths exactly as passed, so two spellings of one path give two
// entries.
std::map<std::string, RefPtr<BMFontConfiguration>>& cache() {
    static std::map<std::string, RefPtr<BMFontConfiguration>> configurations;
    return configurations;
}

/// One line of the format: a tag ("char") and its key=value pairs, values optionally quoted.
struct FontLine {
    std::string tag;
    std::map<std::string, std::string> values;

    bool has(const char* key) const { return values.count(key) != 0; }
    /// The integer value of key; false when it is missing or not a number.
    bool integer(const char* key, int& out) const {
        auto it = values.find(key);
        if (it == values.end()) return false;
        const std::string& text = it->second;
        // from_chars leaves out untouched when it finds no digits or the number overflows, so a
        // default set by the caller survives. The end check refuses trailing text: "12px" returns
        // false although 12 was read.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    }
    std::string text(const char* key) const {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
};

FontLine splitLine(const std::string& line) {
    FontLine result;
    std::size_t i = 0;
    const std::size_t n = line.size();
    // A carriage return counts as blank because getline strips only the "\n", so files with "\r\n"
    // line ends parse the same way.
    auto skipBlanks = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipBlanks();
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') result.tag += line[i++];
    while (true) {
        skipBlanks();
        if (i >= n) break;
        std::string key;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') key += line[i++];
        std::string value;
        if (i < n && line[i] == '=') {
            ++i;
            // Inside quotes blanks belong to the value, so face="My Font" stays one pair. Without
            // a closing quote the value runs to the end of the line.
            if (i < n && line[i] == '"') {
                ++i;
                while (i < n && line[i] != '"') value += line[i++];
                if (i < n) ++i;
            } else {
                while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') value += line[i++];
            }
        }
        // A key without "=" is stored with an empty value, a repeated key keeps its last value,
        // and a stray "=" with no key before it is dropped.
        if (!key.empty()) result.values[key] = value;
    }
    return result;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    // Keeps the slash so a file name can be appended directly: "fonts/a.fnt" gives "fonts/", and a
    // path without a slash gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

unsigned long long pairKey(char32_t first, char32_t second) {
    // The first character fills the upper 32 bits and the second the lower 32, so the pair (A, V)
    // has a different key from (V, A). The cast must come before the shift, since shifting a
    // 32-bit value by 32 is undefined.
    return (static_cast<unsigned long long>(first) << 32) | second;
}

}  // namespace

BMFontConfiguration* BMFontConfiguration::create(const std::string& fntFile) {
    auto& configurations = cache();
    auto it = configurations.find(fntFile);
    if (it != configurations.end()) return it->second.get();
    std::optional<std::string> text = FileUtils::readText(fntFile);
    if (!text) {
        log("BMFont: cannot read font file %s", fntFile.c_str());
        return nullptr;
    }
    BMFontConfiguration* configuration = createWithText(*text, fntFile);
    // Only a success is stored, so a missing or broken file is read again on the next request.
    if (configuration) configurations[fntFile] = configuration;
    return configuration;
}

BMFontConfiguration* BMFontConfiguration::createWithText(const std::string& text, const std::string& fntFile) {
    return createObject<BMFontConfiguration>(text, fntFile);
}

void BMFontConfiguration::purgeCache() { cache().clear(); }

bool BMFontConfiguration::init(const std::string& text, const std::string& fntFile) {
    fntFile_ = fntFile;
    std::string problem = parse(text);
    if (problem.empty()) return true;
    log("BMFont: broken font file %s: %s", fntFile.c_str(), problem.c_str());
    return false;
}

std::string BMFontConfiguration::parse(const std::string& text) {
    std::istringstream lines(text);
    std::string raw;
    bool sawCommon = false;
    int pageCount = 0;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        FontLine line = splitLine(raw);
        const std::string where = "line " + std::to_string(lineNumber);
        // Lines with a tag not handled below, blank lines included, are passed over without an
        // error.
        if (line.tag == "info") {
            faceName_ = line.text("face");
            line.integer("size", fontSize_);
        } else if (line.tag == "common") {
            if (!line.integer("lineHeight", lineHeight_) || lineHeight_ <= 0) return where + ": no usable lineHeight";
            line.integer("base", base_);
            line.integer("scaleW", scaleW_);
            line.integer("scaleH", scaleH_);
            // A missing or unreadable page count means one page. The range check then runs before
            // the resize, so a negative number never reaches the cast to size_t.
            if (!line.integer("pages", pageCount)) pageCount = 1;
            if (pageCount < 1 || pageCount > 64) return where + ": bad page count";
            pages_.resize(static_cast<std::size_t>(pageCount));
            sawCommon = true;
        } else if (line.tag == "page") {
            int id = 0;
            std::string file = line.text("file");
            if (!sawCommon) return where + ": page before common";
            if (!line.integer("id", id) || id < 0 || id >= pageCount || file.empty()) return where + ": bad page";
            pages_[static_cast<std::size_t>(id)] = folderOf(fntFile_) + file;
        } else if (line.tag == "char") {
            BMFontChar c;
            int id = 0, x = 0, y = 0, width = 0, height = 0;
            if (!line.integer("id", id) || id < 0 || !line.integer("x", x) || !line.integer("y", y) ||
                !line.integer("width", width) || !line.integer("height", height) || width < 0 || height < 0 ||
                !line.integer("xadvance", c.xAdvance))
                return where + ": bad char";
            line.integer("xoffset", c.xOffset);
            line.integer("yoffset", c.yOffset);
            line.integer("page", c.page);
            if (!sawCommon || c.page < 0 || c.page >= pageCount) return where + ": char on an unknown page";
            c.id = static_cast<char32_t>(id);
            c.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                          static_cast<float>(height));
            // A later line with the same id replaces the earlier glyph.
            chars_[c.id] = c;
        } else if (line.tag == "kerning") {
            int first = 0, second = 0, amount = 0;
            if (!line.integer("first", first) || !line.integer("second", second) || !line.integer("amount", amount))
                return where + ": bad kerning";
            kernings_[pairKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] = amount;
        }
    }
    if (!sawCommon) return "no common line";
    // The resize left empty paths and page lines with an empty file are refused, so an empty path
    // here means that no page line named that id.
    for (const std::string& page : pages_)
        if (page.empty()) return "a page has no file";
    if (chars_.empty()) return "no characters";
    return {};
}

const BMFontChar* BMFontConfiguration::character(char32_t id) const {
    auto it = chars_.find(id);
    // The pointer refers into the map, which does not change after parsing, so it stays valid as
    // long as the configuration lives.
    return it == chars_.end() ? nullptr : &it->second;
}

int BMFontConfiguration::kerning(char32_t first, char32_t second) const {
    if (kernings_.empty()) return 0;
    auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

}  // namespace engine
