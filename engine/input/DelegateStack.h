#pragma once
// The delegates of a one-receiver input (back key, accelerometer): the one registered last gets each
// event. Reference-counted delegates are retained while registered; removal during delivery is safe.

#include "engine/base/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

template <class Delegate>
class DelegateStack {
public:
    void add(Delegate* delegate) {
        if (!delegate || contains(delegate)) return;
        entries_.push_back({delegate, RefPtr<Ref>(dynamic_cast<Ref*>(delegate))});
    }
    void remove(Delegate* delegate) {
        std::erase_if(entries_, [&](const Entry& e) { return e.delegate == delegate; });
    }
    void clear() { entries_.clear(); }
    bool contains(const Delegate* delegate) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.delegate == delegate; });
    }
    std::size_t size() const { return entries_.size(); }
    /// Calls f(delegate) on the topmost delegate, kept alive for the call; false when there is none.
    template <class F>
    bool deliver(F&& f) {
        if (entries_.empty()) return false;
        Entry top = entries_.back();
        f(top.delegate);
        return true;
    }

private:
    struct Entry {
        Delegate* delegate;
        RefPtr<Ref> keeper;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
