/*
 * Turns the text of an XML property list into a tree of PlistValue. parsePropertyList hands the
 * string to a Reader, which walks it once from front to back: nextTag finds the next element tag,
 * value builds the node for it and calls itself for the contents of dictionaries and arrays, and
 * textUntilClose takes the text of the leaves. The position in the text is the state these methods
 * share, so each leaves it just past what it consumed. Numbers stay as text in the tree and are
 * converted when asFloat, asInt or asBool is called.
 */
#include "engine/render/PropertyList.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace engine {

PlistValue::PlistValue() = default;
PlistValue::PlistValue(const PlistValue&) = default;
PlistValue::PlistValue(PlistValue&&) noexcept = default;
PlistValue& PlistValue::operator=(const PlistValue&) = default;
PlistValue& PlistValue::operator=(PlistValue&&) noexcept = default;
PlistValue::~PlistValue() = default;

// Scans in file order, so the first of two equal keys wins. A value that is not a dictionary has
// no entries and gives nullptr. The pointer refers into dict and holds only until dict changes.
const PlistValue* PlistValue::find(const std::string& key) const {
    for (const auto& [name, value] : dict)
        if (name == key) return &value;
    return nullptr;
}

// Converts the leading number of the text: "12px" gives 12, and empty or non-numeric text gives 0,
// as do dictionaries and arrays, whose text is empty.
float PlistValue::asFloat() const {
    return type == Type::Boolean ? (boolean ? 1.0f : 0.0f) : std::strtof(text.c_str(), nullptr);
}

// Reads leading decimal digits only, so a Real written "3.7" gives 3 and "1e3" gives 1.
int PlistValue::asInt() const {
    return type == Type::Boolean ? (boolean ? 1 : 0) : static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

bool PlistValue::asBool() const {
    if (type == Type::Boolean) return boolean;
    if (type == Type::String) return text == "true" || text == "YES" || asInt() != 0;
    return asFloat() != 0;
}

namespace {

// Thrown from any depth of the recursion and caught in parsePropertyList, so the Reader's methods
// need no error results.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One element tag without its attributes: nextTag keeps the name and the two slashes' meaning,
// nothing else.
struct Tag {
    std::string name;
    bool closing = false;      // </name>
    bool selfClosing = false;  // <name/>
};

class Reader {
public:
    explicit Reader(const std::string& xml) : xml_(xml) {}

    // The <plist> wrapper is optional. Reading stops after the root value, so what follows it,
    // </plist> included, is not looked at.
    PlistValue document() {
        Tag tag = nextTag();
        if (tag.name == "plist" && !tag.closing) tag = nextTag();
        return value(tag);
    }

private:
    /// The next element tag, skipping the declaration, doctype, comments and text between tags.
    Tag nextTag() {
        for (;;) {
            std::size_t open = xml_.find('<', pos_);
            if (open == std::string::npos) throw Malformed("unexpected end");
            // Comments are matched before the general search for '>', because a comment may itself
            // contain that character.
            if (xml_.compare(open, 4, "<!--") == 0) {
                std::size_t end = xml_.find("-->", open + 4);
                if (end == std::string::npos) throw Malformed("unclosed comment");
                pos_ = end + 3;
                continue;
            }
            std::size_t close = xml_.find('>', open);
            if (close == std::string::npos) throw Malformed("unclosed tag");
            pos_ = close + 1;
            if (xml_[open + 1] == '?' || xml_[open + 1] == '!') continue;
            Tag tag;
            std::size_t begin = open + 1;
            if (xml_[begin] == '/') {
                tag.closing = true;
                ++begin;
            }
            // For <true/> the end steps back over the slash, so the name comes out as "true".
            std::size_t end = close;
            if (xml_[end - 1] == '/') {
                tag.selfClosing = true;
                --end;
            }
            // This search can run past the tag: in <key>a b it finds the space after "a". Taking
            // the smaller of the two positions keeps the name inside the tag, and also covers
            // finding nothing.
            std::size_t nameEnd = xml_.find_first_of(" \t\r\n", begin);
            tag.name = xml_.substr(begin, std::min(nameEnd, end) - begin);
            return tag;
        }
    }

    /// The text up to the closing tag of name.
    std::string textUntilClose(const std::string& name) {
        // Expects pos_ just after the opening tag. The first literal closing tag ends the text, so
        // tags in between are kept as characters, not parsed.
        std::string closeTag = "</" + name + ">";
        std::size_t end = xml_.find(closeTag, pos_);
        if (end == std::string::npos) throw Malformed("no " + closeTag);
        std::string raw = xml_.substr(pos_, end - pos_);
        pos_ = end + closeTag.size();
        return decodeEntities(raw);
    }

    // Goes over the input once and never rescans its output, so "&amp;lt;" becomes "&lt;" and not
    // "<". Other entities, numeric ones included, stay as written.
    static std::string decodeEntities(const std::string& raw) {
        static const std::pair<const char*, char> entities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        std::string out;
        out.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size();) {
            bool replaced = false;
            if (raw[i] == '&') {
                for (const auto& [entity, ch] : entities) {
                    std::size_t length = std::strlen(entity);
                    if (raw.compare(i, length, entity) == 0) {
                        out += ch;
                        i += length;
                        replaced = true;
                        break;
                    }
                }
            }
            if (!replaced) out += raw[i++];
        }
        return out;
    }

    // Expects its opening tag already read and consumes through the matching closing tag, which
    // lets the loops below call nextTag straight after it.
    PlistValue value(const Tag& tag) {
        if (tag.closing) throw Malformed("unexpected </" + tag.name + ">");
        PlistValue v;
        const std::string& n = tag.name;
        if (n == "dict") {
            v.type = PlistValue::Type::Dict;
            if (tag.selfClosing) return v;
            for (;;) {
                Tag key = nextTag();
                if (key.closing && key.name == "dict") return v;
                if (key.name != "key" || key.closing) throw Malformed("expected <key>, got <" + key.name + ">");
                std::string name = key.selfClosing ? std::string() : textUntilClose("key");
                // A key without a value ends here: nextTag returns </dict>, and value throws on a
                // closing tag.
                v.dict.emplace_back(std::move(name), value(nextTag()));
            }
        }
        if (n == "array") {
            v.type = PlistValue::Type::Array;
            if (tag.selfClosing) return v;
            for (;;) {
                Tag item = nextTag();
                if (item.closing && item.name == "array") return v;
                v.array.push_back(value(item));
            }
        }
        if (n == "true" || n == "false") {
            v.type = PlistValue::Type::Boolean;
            v.boolean = n == "true";
            // Handles the long form <true></true>; the closing tag must be consumed, or the
            // enclosing loop would meet it as an unexpected one.
            if (!tag.selfClosing) textUntilClose(n);
            return v;
        }
        if (n == "string" || n == "integer" || n == "real" || n == "date" || n == "data") {
            v.type = n == "integer" ? PlistValue::Type::Integer
                     : n == "real"  ? PlistValue::Type::Real
                                    : PlistValue::Type::String;
            if (!tag.selfClosing) v.text = textUntilClose(n);
            return v;
        }
        throw Malformed("unknown element <" + n + ">");
    }

    // A reference, not a copy: the string must outlive the Reader.
    const std::string& xml_;
    std::size_t pos_ = 0;
};

}  // namespace

// Only Malformed becomes an empty result; other exceptions, such as running out of memory, pass
// through to the caller.
std::optional<PlistValue> parsePropertyList(const std::string& xml, const std::string& source) {
    try {
        return Reader(xml).document();
    } catch (const Malformed& error) {
        log("PropertyList: cannot read '%s' (%s)", source.c_str(), error.what());
        return std::nullopt;
    }
}

}  // namespace engine
