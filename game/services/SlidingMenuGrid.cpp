/*
 * Places the items once, at fixed spots inside the layer, and then shows a page by moving the
 * whole layer by whole window sizes. The factories run initWithArray, which adds the children
 * before buildGrid places and counts them. After that, currentPage (0-based) alone decides where
 * the layer rests, and a drag is an offset added to that resting place. TouchBegan has to come
 * before TouchMoved, because the offset is measured from touchOrigin.
 */
#include "game/services/SlidingMenuGrid.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cmath>

SlidingMenuGrid* SlidingMenuGrid::menuWithArray(const std::vector<engine::Node*>& items, int cols, int rows,
                                                engine::Vec2 menuOrigin, engine::Vec2 spacing) {
    return menuWithArray(items, cols, rows, menuOrigin, spacing, false);
}

SlidingMenuGrid* SlidingMenuGrid::menuWithArray(const std::vector<engine::Node*>& items, int cols, int rows,
                                                engine::Vec2 menuOrigin, engine::Vec2 spacing, bool verticalPaging) {
    auto* grid = new SlidingMenuGrid();
    if (!grid->initWithArray(items, cols, rows, menuOrigin, spacing, verticalPaging)) {
        grid->release();
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

bool SlidingMenuGrid::init() { return engine::Layer::init(); }

bool SlidingMenuGrid::initWithArray(const std::vector<engine::Node*>& items, int cols, int rows, engine::Vec2 origin,
                                    engine::Vec2 itemSpacing, bool vertical) {
    if (!init()) return false;
    // Null entries are skipped and take up no cell, so later items close the gap.
    for (engine::Node* item : items)
        if (item) addChild(item, 1, item->getTag());
    spacing = itemSpacing;
    menuOrigin = origin;
    verticalPaging = vertical;
    currentPage = 0;
    moving = false;
    swipeDeadZone = 10;
    animSpeed = 1.0f;
    // With no children the page count stays 0, and TouchMoved then ignores drags.
    if (!getChildren().empty()) buildGrid(cols, rows);
    setPosition(0, 0);
    return true;
}

// Walks the children in order, filling columns, then rows, then pages; pageCount doubles as the
// index of the page being filled. With 3 columns, 2 rows and 7 items, the seventh item starts page
// index 1; 3 * 2 * 1 = 6 is less than 7, so the count ends at 2. With 6 items it stays at 1.
void SlidingMenuGrid::buildGrid(int cols, int rows) {
    engine::Size window = engine::Director::getInstance()->getWinSize();
    pageCount = 0;
    int row = 0;
    int col = 0;
    for (engine::Node* item : getChildren()) {
        float x = menuOrigin.x + col * spacing.x;
        float y = menuOrigin.y - row * spacing.y;
        if (verticalPaging)
            y -= pageCount * window.height;
        else
            x += pageCount * window.width;
        item->setPosition(x, y);

        if (col + 1 < cols) {
            ++col;
        } else {
            col = 0;
            if (row + 1 < rows) {
                ++row;
            } else {
                row = 0;
                ++pageCount;
            }
        }
    }
    // A partly filled last page counts.
    if (static_cast<long long>(cols) * rows * pageCount < static_cast<long long>(getChildren().size())) ++pageCount;
}

void SlidingMenuGrid::onExit() { engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

bool SlidingMenuGrid::TouchBegan(engine::Vec2 point) {
    touchOrigin = point;
    return true;
}

// The offset is taken from the resting place of the page, not from the last position, so repeated
// moves don't add up.
void SlidingMenuGrid::TouchMoved(engine::Vec2 point) {
    if (pageCount <= 1) return;
    moveDistance = verticalPaging ? point.y - touchOrigin.y : point.x - touchOrigin.x;
    setPosition(GetPositionOfCurrentPageWithOffset(moveDistance));
    moving = true;
}

void SlidingMenuGrid::TouchEnded(engine::Vec2) {
    if (!moving) return;
    moving = false;
    if (pageCount <= 1 || std::fabs(moveDistance) <= swipeDeadZone) return;

    // Later pages lie to the right, or below when paged vertically, so dragging right or down goes
    // back. At the first or last page currentPage stays put, and the call below slides the layer
    // back to it.
    bool towardPrevious = verticalPaging ? moveDistance < 0 : moveDistance > 0;
    if (towardPrevious) {
        if (currentPage > 0) --currentPage;
    } else if (currentPage + 1 < pageCount) {
        ++currentPage;
    }
    moveToCurrentPage(true);
}

void SlidingMenuGrid::gotoPage(int page, bool animated) {
    // The lower bound is applied last, so an empty grid (pageCount 0) still gives page 1 and
    // currentPage never goes negative.
    page = std::max(1, std::min(page, pageCount));
    currentPage = page - 1;
    moveToCurrentPage(animated);
}

// animSpeed multiplies the duration, so a larger value is slower: 2 makes the slide last 0.6 s.
void SlidingMenuGrid::moveToCurrentPage(bool animated) {
    if (!animated) {
        setPosition(GetPositionOfCurrentPage());
        return;
    }
    // The base bounce ease adds no easing: the page slides linearly.
    runAction(
        engine::EaseBounce::create(engine::MoveTo::create(kPageMoveSeconds * animSpeed, GetPositionOfCurrentPage())));
}

engine::Vec2 SlidingMenuGrid::GetPositionOfCurrentPage() const {
    engine::Size window = engine::Director::getInstance()->getWinSize();
    return verticalPaging ? engine::Vec2(0, currentPage * window.height) : engine::Vec2(-currentPage * window.width, 0);
}

engine::Vec2 SlidingMenuGrid::GetPositionOfCurrentPageWithOffset(float offset) const {
    engine::Vec2 page = GetPositionOfCurrentPage();
    return verticalPaging ? engine::Vec2(page.x, page.y + offset) : engine::Vec2(page.x + offset, page.y);
}

engine::Node* SlidingMenuGrid::GetItemWithinTouch(engine::Touch* touch) const {
    return touch ? GetItemWithinPoint(touch->getLocation()) : nullptr;
}

// The point is converted into each child's own space, which takes in the layer's current page
// shift; where items overlap, the earlier child wins.
engine::Node* SlidingMenuGrid::GetItemWithinPoint(engine::Vec2 scenePoint) const {
    for (engine::Node* child : getChildren()) {
        engine::Vec2 local = child->convertToNodeSpace(scenePoint);
        engine::Size size = child->getContentSize();
        if (engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return child;
    }
    return nullptr;
}
