#pragma once
// The paged grid of a menu page: the items collected for it, the SlidingMenuGrid they go into, the
// layout it is built with and the row of page dots under the title that shows which page is up.
// The room collects the items while it builds a page, then builds the grid once; closing the page
// empties it all.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <vector>

class SlidingMenuGrid;
class kavro_stage;

class MenuGrid {
public:
    /// The layout of the grid built next: distance between items, first item, columns and rows.
    void setLayout(engine::Vec2 spacing, engine::Vec2 position, int columns, int rows);
    engine::Vec2 spacing() const { return spacing_; }
    engine::Vec2 position() const { return position_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    /// One more item for the grid (kept until the grid is built or the page closes).
    void add(engine::Node* item) { items_.emplace_back(item); }
    std::size_t pendingItems() const { return items_.size(); }

    /// Builds the grid of the collected items on `page` at z 50, with one dot per grid page, and
    /// shows the first page. Nothing when no item was collected. Returns the grid, or nullptr.
    SlidingMenuGrid* build(kavro_stage& layer, engine::Node* page);
    /// The dot of the grid's current page filled, the others empty.
    void refreshDots();
    /// Shows grid page (1-based) at once and refreshes the dots; nothing without a grid.
    void showPage(int page);

    /// The grid on the page, or nullptr.
    SlidingMenuGrid* grid() const { return grid_.get(); }
    /// 1-based page of the grid, 1 without one.
    int currentPage() const;
    const std::vector<engine::RefPtr<engine::Sprite>>& dots() const { return dots_; }

    /// The page closes: no items, no grid, no dots.
    void clear();

private:
    std::vector<engine::RefPtr<engine::Node>> items_;
    engine::RefPtr<SlidingMenuGrid> grid_;
    std::vector<engine::RefPtr<engine::Sprite>> dots_;
    engine::Vec2 spacing_{150, 155};
    engine::Vec2 position_{90, 562};
    int columns_ = 3;
    int rows_ = 4;
};
