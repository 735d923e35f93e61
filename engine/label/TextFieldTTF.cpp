/*
 * Keeps typed text apart from the placeholder and feeds keyboard input into a label. Input arrives
 * through insertText() and deleteBackward(), is offered to the delegate, and ends in setString(),
 * which stores the text and refreshes the label. What is drawn comes from shownText(), so an empty
 * text_ switches both the string and the colour to those of the placeholder.
 */
#include "engine/label/TextFieldTTF.h"

#include "engine/input/TextFieldDelegate.h"
#include "engine/label/Utf8.h"

namespace engine {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
    return createObject<TextFieldTTF>(placeholder, Size(), TextAlignment::Center, fontName, fontSize);
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, Size dimensions,
                                                     TextAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
    return createObject<TextFieldTTF>(placeholder, dimensions, alignment, fontName, fontSize);
}

bool TextFieldTTF::init(const std::string& placeholder, Size dimensions, TextAlignment alignment,
                        const std::string& fontName, float fontSize) {
    // Set before the base init, so shownText() has the placeholder to return from then on.
    placeholder_ = placeholder;
    return LabelTTF::init("", fontName, fontSize, dimensions, alignment, VerticalTextAlignment::Top);
}

void TextFieldTTF::setString(const std::string& text) {
    text_ = text;
    refresh();
}

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    // With typed text showing, the placeholder is not visible and nothing needs a refresh.
    if (text_.empty()) refresh();
}

std::size_t TextFieldTTF::getCharCount() const { return utf8::length(text_); }

// A delegate that returns true refuses; without a delegate the answer is yes.
bool TextFieldTTF::canAttachWithIME() { return !delegate_ || !delegate_->onTextFieldAttachWithIME(this); }

bool TextFieldTTF::canDetachWithIME() { return !delegate_ || !delegate_->onTextFieldDetachWithIME(this); }

void TextFieldTTF::insertText(const char* text, std::size_t length) {
    RefPtr<TextFieldTTF> keep(this);  // a delegate may remove the field while it handles the text
    std::string inserted(text, length);
    const std::size_t enter = inserted.find('\n');
    // Text after the first return is dropped: "ab\ncd" offers "ab", then "\n", and "cd" is lost.
    if (enter != std::string::npos) inserted.erase(enter);
    if (!inserted.empty()) {
        // A refusal here ends the whole call, so a return in the same input is not offered either.
        if (delegate_ && delegate_->onTextFieldInsertText(this, inserted.c_str(), inserted.size())) return;
        setString(text_ + inserted);
    }
    if (enter == std::string::npos) return;
    if (delegate_ && delegate_->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    if (text_.empty()) return;
    RefPtr<TextFieldTTF> keep(this);
    const std::size_t length = utf8::lastCharLength(text_);
    // A copy, so the delegate gets the whole character, such as both bytes of a two-byte one.
    const std::string deleted = text_.substr(text_.size() - length);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted.c_str(), deleted.size())) return;
    setString(text_.substr(0, text_.size() - length));
}

void TextFieldTTF::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!text_.empty()) {
        LabelTTF::draw(renderer, nodeToWorld);
        return;
    }
    const Color3B own = getColor();
    Node::setColor(placeholderColor_);
    LabelTTF::draw(renderer, nodeToWorld);
    // The label's own colour is put back, so getColor() outside draw() does not report the
    // placeholder's.
    Node::setColor(own);
}

}  // namespace engine
