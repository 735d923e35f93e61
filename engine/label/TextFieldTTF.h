#pragma once
// A system-font label that takes typed text. attachWithIME makes it the field the keyboard types
// into (starting text input), detachWithIME ends that. While its text is empty it shows the
// placeholder (in the placeholder colour). Every change is offered to the delegate first, which may
// refuse it (see TextFieldDelegate). Typed text is appended; the return key ("\n") is offered to
// the delegate as inserted text and, unless refused, detaches the field; delete-backward removes
// the last UTF-8 character.

#include "engine/input/IMEDelegate.h"
#include "engine/label/LabelTTF.h"

namespace engine {

class TextFieldDelegate;

class TextFieldTTF : public LabelTTF, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, Size dimensions,
                                                  TextAlignment alignment, const std::string& fontName, float fontSize);
    using LabelTTF::init;
    bool init(const std::string& placeholder, Size dimensions, TextAlignment alignment, const std::string& fontName,
              float fontSize);
    std::string className() const override { return "TextFieldTTF"; }

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    /// The typed text ("" when only the placeholder shows).
    void setString(const std::string& text) override;
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setColorSpaceHolder(Color3B color) { placeholderColor_ = color; }
    Color3B getColorSpaceHolder() const { return placeholderColor_; }
    /// Characters (not bytes) of the typed text.
    std::size_t getCharCount() const;

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    TextFieldTTF() = default;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    std::string shownText() const override { return text_.empty() ? placeholder_ : text_; }

private:
    TextFieldDelegate* delegate_ = nullptr;
    std::string placeholder_;
    Color3B placeholderColor_{127, 127, 127};
};

}  // namespace engine
