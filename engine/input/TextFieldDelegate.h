#pragma once
// Hooks of a text field's owner. Each one returns true to REFUSE what is about to happen (the field
// then does not attach, detach, insert or delete); the defaults let everything happen.

#include <cstddef>

namespace engine {

class TextFieldTTF;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool onTextFieldAttachWithIME(TextFieldTTF* /*sender*/) { return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* /*sender*/) { return false; }
    /// text is the typed text (UTF-8, length bytes); "\n" alone is the return key, which detaches the
    /// field unless refused.
    virtual bool onTextFieldInsertText(TextFieldTTF* /*sender*/, const char* /*text*/, std::size_t /*length*/) {
        return false;
    }
    /// deletedText is the last character of the field's text (length bytes).
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* /*sender*/, const char* /*deletedText*/,
                                           std::size_t /*length*/) {
        return false;
    }
};

}  // namespace engine
