#pragma once
// Delivers the back key (and the menu key) to the keypad delegate registered last: with layers that
// is the topmost one, since layers register as they enter the running scene.

#include "engine/input/DelegateStack.h"
#include "engine/input/KeypadDelegate.h"

namespace engine {

class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate) { delegates_.add(delegate); }
    void removeDelegate(KeypadDelegate* delegate) { delegates_.remove(delegate); }
    bool hasDelegate(const KeypadDelegate* delegate) const { return delegates_.contains(delegate); }
    void removeAllDelegates() { delegates_.clear(); }

    /// False when no delegate is registered.
    bool dispatchBackClicked() {
        return delegates_.deliver([](KeypadDelegate* d) { d->keyBackClicked(); });
    }
    bool dispatchMenuClicked() {
        return delegates_.deliver([](KeypadDelegate* d) { d->keyMenuClicked(); });
    }

private:
    DelegateStack<KeypadDelegate> delegates_;
};

}  // namespace engine
