#pragma once
// Routes keyboard text to the one attached IME delegate (a text field). The window loop feeds it
// SDL's text-input and key events; the automation driver calls insertText/deleteBackward directly.
// Attaching a delegate starts SDL's text input (the on-screen keyboard on a phone); detaching the
// last one stops it.

#include <cstddef>
#include <string>

union SDL_Event;

namespace engine {

class IMEDelegate;

class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();

    /// Attaches the delegate, detaching the current one first; either may refuse (false).
    bool attachDelegateWithIME(IMEDelegate* delegate);
    /// Detaches the delegate if it is the attached one and does not refuse.
    bool detachDelegateWithIME(IMEDelegate* delegate);
    /// Forgets the delegate without asking it (it is going away).
    void removeDelegate(IMEDelegate* delegate);

    IMEDelegate* attachedDelegate() const { return attached_; }
    bool hasAttachedDelegate() const { return attached_ != nullptr; }

    // Input for the attached delegate; false (nothing done) when none is attached.
    bool insertText(const std::string& text);
    bool deleteBackward();
    /// The return key: inserts "\n".
    bool enter() { return insertText("\n"); }

    /// Handles SDL_TEXTINPUT and the backspace and return keys while a delegate is attached; true
    /// when the event was used.
    bool handleEvent(const SDL_Event& event);

    /// Whether SDL's text input was asked to run (for tests).
    bool isTextInputActive() const { return textInputActive_; }

    /// Forgets the attached delegate and stops text input (tests, director reset).
    void reset();

private:
    IMEDispatcher() = default;
    void setTextInput(bool active);

    IMEDelegate* attached_ = nullptr;
    bool textInputActive_ = false;
};

}  // namespace engine
