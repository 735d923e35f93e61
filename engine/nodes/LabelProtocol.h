#pragma once
// What every kind of text label offers, whatever draws it (bitmap font, system font, menu item).

#include <string>

namespace engine {

class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
    /// The font file (or font name) the label draws with.
    virtual const std::string& getFontName() const = 0;
};

}  // namespace engine
