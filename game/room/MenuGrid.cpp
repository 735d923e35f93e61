/*
 * Turns the items collected for a menu page into one sliding grid with a row of page dots. The
 * items and the layout from setLayout are read only in build, so both must be in place before it
 * runs. From then on showPage moves the grid, and refreshDots redraws the dots from the page the
 * grid reports, so no second page number has to be kept in step.
 */
#include "game/room/MenuGrid.h"

#include "engine/base/Log.h"
#include "game/services/SlidingMenuGrid.h"
#include "game/stage/kavro_stage.h"

namespace {

constexpr float kDotsY = 666;
constexpr float kDotSpacing = 13;
constexpr const char* kDotEmpty = "menu/page_empty.png";
constexpr const char* kDotFilled = "menu/page_fill.png";

/// x of dot i (1..n) of a row of n dots centred on the page.
float dotX(int i, int n) {
    // An odd row has its middle dot on 240, so 3 dots stand at 227, 240 and 253. An even row has
    // 240 midway between its two middle dots, so 2 dots stand at 233.5 and 246.5.
    if (n % 2 == 1) return 240 - kDotSpacing * ((n - 1) / 2) + kDotSpacing * (i - 1);
    return 233.5f + kDotSpacing * (i - n / 2);
}

}  // namespace

void MenuGrid::setLayout(engine::Vec2 spacing, engine::Vec2 position, int columns, int rows) {
    spacing_ = spacing;
    position_ = position;
    columns_ = columns;
    rows_ = rows;
}

SlidingMenuGrid* MenuGrid::build(kavro_stage& layer, engine::Node* page) {
    if (items_.empty() || !page) return nullptr;
    engine::log("menuPosition %f, %f", position_.x, position_.y);
    engine::log("sliderContent %d", static_cast<int>(items_.size()));
    std::vector<engine::Node*> items;
    items.reserve(items_.size());
    for (const auto& item : items_) items.push_back(item.get());
    grid_ = SlidingMenuGrid::menuWithArray(items, columns_, rows_, position_, spacing_);
    if (!grid_) return nullptr;
    grid_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    page->addChild(grid_.get(), 50);

    const int n = grid_->getPageCount();
    for (int i = 1; i <= n; ++i) {
        if (engine::Sprite* dot = layer.addSpriteTarget(page, kDotEmpty, dotX(i, n), kDotsY, 5))
            dots_.emplace_back(dot);
    }
    refreshDots();
    return grid_.get();
}

void MenuGrid::refreshDots() {
    const int shown = currentPage();
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        const bool filled = static_cast<int>(i) + 1 == shown;
        // Only a dot whose picture is wrong is loaded again.
        if (dots_[i]->imagePath() != (filled ? kDotFilled : kDotEmpty))
            dots_[i]->initWithFile(filled ? kDotFilled : kDotEmpty);
    }
}

void MenuGrid::showPage(int page) {
    if (!grid_) return;
    grid_->gotoPage(page, false);
    refreshDots();
}

int MenuGrid::currentPage() const { return grid_ ? grid_->getCurrentPage() : 1; }

void MenuGrid::clear() {
    items_.clear();
    if (grid_) grid_->removeFromParent();
    grid_ = nullptr;
    dots_.clear();
}
