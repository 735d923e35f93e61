#pragma once
// A small reader of XML property lists (the format sprite-sheet tools write): dictionaries, arrays,
// strings, numbers, booleans. Dates and data are kept as their text.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct PlistValue {
    enum class Type { String, Integer, Real, Boolean, Dict, Array };
    Type type = Type::String;
    std::string text;  // strings, and numbers as written
    bool boolean = false;
    std::vector<std::pair<std::string, PlistValue>> dict;  // in file order
    std::vector<PlistValue> array;

    // Declared here and defaulted in the source, where the type is complete: a value holds vectors
    // of itself, which some standard libraries cannot check for copyability inside the class.
    PlistValue();
    PlistValue(const PlistValue&);
    PlistValue(PlistValue&&) noexcept;
    PlistValue& operator=(const PlistValue&);
    PlistValue& operator=(PlistValue&&) noexcept;
    ~PlistValue();

    /// The entry of a dictionary, or nullptr.
    const PlistValue* find(const std::string& key) const;
    float asFloat() const;
    int asInt() const;
    /// true, a non-zero number, or the text "true".
    bool asBool() const;
};

/// The root value of the document, or nothing (with a log line naming source) when it is malformed.
std::optional<PlistValue> parsePropertyList(const std::string& xml, const std::string& source);

}  // namespace engine
