#include "game/room/PurchasePreview.h"

#include "game/record/qwerty.h"

int PurchasePreview::step(int from, int direction, const int* record) const {
    if (first_ > last_ || first_ < 0 || last_ >= qwerty::kRecordSize) return from;
    int id = from;
    // At most one round of the range: a range whose other ids are all owned leaves the item as it is.
    for (int tries = last_ - first_ + 1; tries > 0; --tries) {
        if (direction < 0)
            id = id <= first_ || id > last_ ? last_ : id - 1;
        else
            id = id >= last_ || id < first_ ? first_ : id + 1;
        if (record[id] == 0) return id;
    }
    return from;
}

PurchasePreview::Button PurchasePreview::find(const engine::Sprite* e) const {
    if (!e) return kButtonCount;
    for (int b = 0; b < kButtonCount; ++b)
        if (buttons_[b].get() == e) return static_cast<Button>(b);
    return kButtonCount;
}

void PurchasePreview::forgetButtons() {
    for (auto& b : buttons_) b = nullptr;
}
