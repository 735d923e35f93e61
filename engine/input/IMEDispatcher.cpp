/*
 * Links the IMEDelegate base methods to the single dispatcher and keeps SDL's text input in step
 * with whether a delegate is attached. Attaching and detaching ask for consent, change attached_,
 * then notify; typed text and keys go to attached_ alone.
 */
#include "engine/input/IMEDispatcher.h"

#include "engine/input/IMEDelegate.h"

#include <SDL.h>

namespace engine {

IMEDelegate::~IMEDelegate() { IMEDispatcher::getInstance()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::getInstance()->attachDelegateWithIME(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::getInstance()->detachDelegateWithIME(this); }

bool IMEDelegate::isAttachedWithIME() const { return IMEDispatcher::getInstance()->attachedDelegate() == this; }

IMEDispatcher* IMEDispatcher::getInstance() {
    static IMEDispatcher dispatcher;
    return &dispatcher;
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate) return false;
    if (attached_ == delegate) return true;
    // Both sides are asked before anything changes, so a refusal leaves the current attachment and
    // the text input as they were.
    if (attached_ && !attached_->canDetachWithIME()) return false;
    if (!delegate->canAttachWithIME()) return false;
    if (IMEDelegate* previous = attached_) {
        // Cleared before the callback, so the previous delegate already sees itself as detached.
        // Text input keeps running across the switch.
        attached_ = nullptr;
        previous->didDetachWithIME();
    }
    attached_ = delegate;
    setTextInput(true);
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || attached_ != delegate) return false;
    if (!delegate->canDetachWithIME()) return false;
    attached_ = nullptr;
    setTextInput(false);
    delegate->didDetachWithIME();
    return true;
}

// Calls nothing on the delegate: this runs from its base destructor, when the derived part is
// already gone.
void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    if (!delegate || attached_ != delegate) return;
    attached_ = nullptr;
    setTextInput(false);
}

bool IMEDispatcher::insertText(const std::string& text) {
    // Empty text counts as handled when a delegate is attached, but is not passed on.
    if (!attached_ || text.empty()) return attached_ != nullptr;
    attached_->insertText(text.data(), text.size());
    return true;
}

bool IMEDispatcher::deleteBackward() {
    if (!attached_) return false;
    attached_->deleteBackward();
    return true;
}

bool IMEDispatcher::handleEvent(const SDL_Event& event) {
    if (!attached_) return false;
    if (event.type == SDL_TEXTINPUT) return insertText(event.text.text);
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: return deleteBackward();
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return enter();
        default: return false;
        }
    }
    return false;
}

void IMEDispatcher::reset() {
    attached_ = nullptr;
    setTextInput(false);
}

void IMEDispatcher::setTextInput(bool active) {
    // SDL is called only on a change, so moving from one field straight to another neither stops
    // nor restarts the input.
    if (active == textInputActive_) return;
    textInputActive_ = active;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
