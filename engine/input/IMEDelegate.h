#pragma once
// What can take typed text from the keyboard. One delegate at a time is attached to the IME
// dispatcher; attaching and detaching go through it, and each side may refuse.

#include <cstddef>

namespace engine {

class IMEDelegate {
public:
    virtual ~IMEDelegate();

    /// Makes this the delegate that receives typed text (and shows the keyboard). False when this
    /// delegate or the one attached now refuses.
    virtual bool attachWithIME();
    /// Stops receiving text (and hides the keyboard). False when not attached or when refused.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    virtual bool canAttachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}

    /// Typed text (UTF-8); "\n" is the keyboard's return key.
    virtual void insertText(const char* text, std::size_t length) = 0;
    virtual void deleteBackward() = 0;
};

}  // namespace engine
