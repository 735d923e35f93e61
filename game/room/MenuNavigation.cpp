/*
 * Resets the menu state on two scales, for one page or for the whole menu, and hands back
 * remembered grid pages last in, first out.
 */
#include "game/room/MenuNavigation.h"

void MenuNavigation::beginPage(int id) {
    current_ = id;
    itemCount_ = 0;
    back_ = kNone;
    pageCount_ = 1;
    categoryMenu_ = false;
    usableShop_ = false;
    coinShop_ = false;
    title_.clear();
}

// The back page, title and counts stay as they are; beginPage resets those.
void MenuNavigation::reset() {
    shopMode_ = false;
    topBarMenu_ = false;
    current_ = kNone;
    currentPage_ = 1;
    last_ = kNone;
    storedPrev_ = kNone;
    savedPage_ = kNone;
    history_.clear();
}

int MenuNavigation::popGridPage() {
    if (history_.empty()) return 1;
    const int page = history_.back();
    history_.pop_back();
    return page;
}

void MenuNavigation::forgetButtons() {
    closeButton_ = nullptr;
    backButton_ = nullptr;
}
