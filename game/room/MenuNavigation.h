#pragma once
// Where the player is in the room's menu pages: the page shown, the page the back button opens, the
// last page opened from the room, the page the next one should go back to, and the grid pages to
// return to when coming back up from a sub-page. Also the kind of the page (wardrobe or shop, a
// category page, a list shop, the coin page), its title, and how many elements the builders have
// laid out so far. The room reads and moves this state; it owns no nodes except the close and back
// buttons of the page.

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <string>
#include <vector>

class MenuNavigation {
public:
    /// No page: nothing shown, nothing remembered.
    static constexpr int kNone = -1;

    // The page ids
    int current() const { return current_; }
    void setCurrent(int id) { current_ = id; }
    /// Last page opened outside shop mode and the top bar (kNone for none).
    int last() const { return last_; }
    void setLast(int id) { last_ = id; }
    /// Page the back button opens; kNone means no back button.
    int back() const { return back_; }
    void setBack(int id) { back_ = id; }
    /// When set, becomes the back page of the next page opened (once).
    int storedPrev() const { return storedPrev_; }
    void setStoredPrev(int id) { storedPrev_ = id; }
    /// The grid page saved when a category tile was tapped (kNone or 0 for none).
    int savedPage() const { return savedPage_; }
    void setSavedPage(int page) { savedPage_ = page; }
    /// Page number bookkeeping of multi-page lists (1-based).
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    int pageCount() const { return pageCount_; }
    void setPageCount(int count) { pageCount_ = count; }

    // The kind of page
    bool shopMode() const { return shopMode_; }
    void setShopMode(bool on) { shopMode_ = on; }
    bool topBarMenu() const { return topBarMenu_; }
    void setTopBarMenu(bool on) { topBarMenu_ = on; }
    bool categoryMenu() const { return categoryMenu_; }
    void setCategoryMenu(bool on) { categoryMenu_ = on; }
    bool usableShop() const { return usableShop_; }
    void setUsableShop(bool on) { usableShop_ = on; }
    bool coinShop() const { return coinShop_; }
    void setCoinShop(bool on) { coinShop_ = on; }

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }
    /// Elements laid out so far on the page.
    int itemCount() const { return itemCount_; }
    void countItem() { ++itemCount_; }

    /// A page is being built: no elements, no back page, one list page, an ordinary page.
    void beginPage(int id);
    /// The menus closed: no page, nothing remembered, wardrobe mode, no history.
    void reset();

    // Grid pages to return to, one per level gone down from a grid page.
    void pushGridPage(int page) { history_.push_back(page); }
    bool hasHistory() const { return !history_.empty(); }
    /// The last grid page pushed, removed from the history (1 when there is none).
    int popGridPage();
    void clearHistory() { history_.clear(); }
    std::size_t historySize() const { return history_.size(); }

    /// The node the open page hangs on (on the stage), or nullptr when no page is open. It is the
    /// page's own, apart from the stage's popups (achievements, purchase confirmation), so closing
    /// a page never takes a popup away and a popup never takes a page away.
    engine::Node* page() const { return page_.get(); }
    void setPage(engine::Node* page) { page_ = page; }

    // The page's own buttons
    void setCloseButton(engine::Sprite* button) { closeButton_ = button; }
    void setBackButton(engine::Sprite* button) { backButton_ = button; }
    engine::Sprite* closeButton() const { return closeButton_.get(); }
    engine::Sprite* backButton() const { return backButton_.get(); }
    void forgetButtons();

private:
    int current_ = kNone;
    int last_ = kNone;
    int back_ = kNone;
    int storedPrev_ = kNone;
    int savedPage_ = kNone;
    int currentPage_ = 1;
    int pageCount_ = 1;
    bool shopMode_ = false;
    bool topBarMenu_ = false;
    bool categoryMenu_ = false;
    bool usableShop_ = false;
    bool coinShop_ = false;
    std::string title_;
    int itemCount_ = 0;
    std::vector<int> history_;
    engine::RefPtr<engine::Node> page_;
    engine::RefPtr<engine::Sprite> closeButton_;
    engine::RefPtr<engine::Sprite> backButton_;
};
