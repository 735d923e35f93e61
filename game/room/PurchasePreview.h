#pragma once
// The try-on of an item before it is bought: which record slot the item dresses, the id range it was
// chosen from (previous and next step through the range's unowned items, wrapping at its ends), and
// the buttons of the preview and of the not-enough-coins page. The item itself is the record's
// previewItem, which every appearance resolver shows in place of what is worn.

#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"

class PurchasePreview {
public:
    enum Button {
        kBack,
        kClose,
        kBuy,
        kPrevious,
        kNext,  // the preview
        kNotEnoughBack,
        kNotEnoughPlay,
        kNotEnoughCoins,  // the not-enough page
        kButtonCount
    };

    /// The record slot the preview dresses (29 soap, 31 lamp, 32 shower, 43..82 room surfaces,
    /// 83..92 outfit parts).
    int slot() const { return slot_; }
    void setSlot(int slot) { slot_ = slot; }

    /// The ids the preview steps through.
    void setRange(int first, int last) {
        first_ = first;
        last_ = last;
    }
    int rangeFirst() const { return first_; }
    int rangeLast() const { return last_; }
    /// The unowned id before (step -1) or after (step +1) `from` in the range, wrapping at its
    /// ends; `from` itself when every other id of the range is owned or the range is empty.
    int step(int from, int direction, const int* record) const;

    void setButton(Button which, engine::Sprite* sprite) { buttons_[which] = sprite; }
    engine::Sprite* button(Button which) const { return buttons_[which].get(); }
    /// Which of the buttons e is, or kButtonCount for none.
    Button find(const engine::Sprite* e) const;
    void forgetButtons();

    /// The place of the next effect badge in the shop row being built.
    int nextBadge() { return badgeCount_++; }
    void newRow() { badgeCount_ = 0; }

private:
    int slot_ = 0;
    int first_ = 0;
    int last_ = 0;
    int badgeCount_ = 0;
    engine::RefPtr<engine::Sprite> buttons_[kButtonCount];
};
