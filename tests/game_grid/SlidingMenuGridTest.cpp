// The paged grid: page counts, layout positions, dragging thresholds, page snapping and tile lookup.
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Scene.h"
#include "game/services/SlidingMenuGrid.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Vec2;

namespace {

engine::Director* director() { return engine::Director::getInstance(); }

// With a centred anchor, a 60 x 60 tile covers 30 points on each side of its position. The tags
// count up from 500, so a tile can be told by its place in the input.
std::vector<engine::Node*> tiles(int n) {
    std::vector<engine::Node*> items;
    for (int i = 0; i < n; ++i) {
        engine::Node* tile = engine::Node::create();
        tile->setContentSize({60, 60});
        tile->setAnchorPoint({0.5f, 0.5f});
        tile->setTag(500 + i);
        items.push_back(tile);
    }
    return items;
}

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        director()->setWinSize({480, 860});
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        // One frame is stepped so that the scene is running before a grid is added to it.
        director()->stepFrame();
    }
    void TearDown() override { director()->reset(); }

    SlidingMenuGrid* grid(int items, int cols, int rows, bool vertical = false) {
        // The first item sits at 100, 600 and the spacing is 90 by 120. Pages lie one window
        // apart, 480 across or 860 down, and the expected positions in these tests follow from
        // these numbers.
        SlidingMenuGrid* g = SlidingMenuGrid::menuWithArray(tiles(items), cols, rows, {100, 600}, {90, 120}, vertical);
        scene->addChild(g);
        return g;
    }
    // No frame is stepped here, so a check right after a drag sees the page already chosen but the
    // slide not yet begun.
    static void drag(SlidingMenuGrid* g, Vec2 from, Vec2 to) {
        g->TouchBegan(from);
        g->TouchMoved(to);
        g->TouchEnded(to);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->stepFrame();
    }

    engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(GridTest, PageCountCountsAPartlyFilledLastPage) {
    struct Case {
        int items, cols, rows, pages;
    };
    // The count is items / (cols x rows), rounded up: 9 / 8 gives 2, 10 / 3 gives 4, and an empty
    // grid has 0 pages.
    for (Case c :
         {Case{9, 4, 2, 2}, Case{8, 4, 2, 1}, Case{16, 4, 2, 2}, Case{0, 4, 2, 0}, Case{1, 3, 3, 1}, Case{10, 3, 1, 4}})
        EXPECT_EQ(grid(c.items, c.cols, c.rows)->getPageCount(), c.pages)
            << c.items << " in " << c.cols << "x" << c.rows;
}

TEST_F(GridTest, ItemsFillRowsThenPagesOneWindowApart) {
    SlidingMenuGrid* g = grid(9, 4, 2);
    const auto& items = g->getChildren();
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0]->getPosition(), Vec2(100, 600));
    // The fourth column is 100 + 3 x 90 = 370; the fifth item starts the next row, 120 lower.
    EXPECT_EQ(items[3]->getPosition(), Vec2(370, 600));
    EXPECT_EQ(items[4]->getPosition(), Vec2(100, 480));
    EXPECT_EQ(items[8]->getPosition(), Vec2(580, 600));  // page 2, one window width on
    EXPECT_EQ(items[8]->getTag(), 508);
    EXPECT_EQ(items[8]->getZOrder(), 1);
    EXPECT_EQ(g->getPosition(), Vec2(0, 0));
    EXPECT_EQ(g->getCurrentPage(), 1);

    SlidingMenuGrid* v = grid(9, 4, 2, true);
    // Vertical pages go downward, so page 2 starts at y -260, below the window.
    EXPECT_EQ(v->getChildren()[8]->getPosition(), Vec2(100, 600 - 860));
}

TEST_F(GridTest, ASinglePageDoesNotFollowTheFinger) {
    SlidingMenuGrid* g = grid(8, 4, 2);
    // The touch is accepted even though there is no other page to drag to.
    EXPECT_TRUE(g->TouchBegan({200, 300}));
    g->TouchMoved({100, 300});
    EXPECT_FALSE(g->isMoving());
    EXPECT_EQ(g->getPosition(), Vec2(0, 0));
    g->TouchEnded({100, 300});
    frames(30);
    EXPECT_EQ(g->getPosition(), Vec2(0, 0));
}

TEST_F(GridTest, ADragOfAtMostTheDeadZoneLeavesTheGridOffset) {
    SlidingMenuGrid* g = grid(9, 4, 2);
    g->TouchBegan({200, 300});
    g->TouchMoved({190, 300});
    EXPECT_TRUE(g->isMoving());
    // The grid follows the finger from the first point. The dead zone is applied when the finger
    // lifts.
    EXPECT_EQ(g->getPosition(), Vec2(-10, 0));
    g->TouchEnded({190, 300});
    frames(30);
    EXPECT_EQ(g->getCurrentPage(), 1);
    // Exactly 10 points neither turn the page nor start a slide back, so the offset stays.
    EXPECT_EQ(g->getPosition(), Vec2(-10, 0));
}

TEST_F(GridTest, DraggingFlipsPagesAndSnapsBackAtTheEnds) {
    SlidingMenuGrid* g = grid(20, 4, 2);  // 3 pages
    drag(g, {300, 300}, {289, 300});      // 11 points left: next page
    EXPECT_EQ(g->getCurrentPage(), 2);
    EXPECT_EQ(g->getPosition(), Vec2(-11, 0));  // the slide starts where the finger left it
    // A slide lasts 0.3 s, or 18 frames. After 9 of them the grid is about halfway from -11 to
    // -480, near -245; the bounds leave room for a frame or two.
    frames(9);
    EXPECT_LT(g->getPosition().x, -150);
    EXPECT_GT(g->getPosition().x, -300);
    frames(12);
    EXPECT_EQ(g->getPosition(), Vec2(-480, 0));

    drag(g, {300, 300}, {100, 300});
    EXPECT_EQ(g->getCurrentPage(), 3);
    frames(20);
    drag(g, {300, 300}, {289, 300});  // on the last page: stays, slides back to it
    EXPECT_EQ(g->getCurrentPage(), 3);
    // The drag moves the grid past its last page, and the slide back starts from there.
    EXPECT_EQ(g->getPosition(), Vec2(-960 - 11, 0));
    frames(20);
    EXPECT_EQ(g->getPosition(), Vec2(-960, 0));

    drag(g, {100, 300}, {300, 300});  // finger to the right: previous page
    EXPECT_EQ(g->getCurrentPage(), 2);
    frames(20);

    g->TouchBegan({300, 300});  // a tap after a drag flips nothing and moves nothing
    g->TouchEnded({300, 300});
    // Movement left over from the 200 point drag before would turn the page once more here.
    EXPECT_EQ(g->getCurrentPage(), 2);
    frames(20);
    EXPECT_EQ(g->getPosition(), Vec2(-480, 0));
}

TEST_F(GridTest, VerticalPagingGoesOnWhenTheFingerMovesUp) {
    SlidingMenuGrid* g = grid(9, 4, 2, true);
    drag(g, {200, 300}, {200, 340});
    EXPECT_EQ(g->getCurrentPage(), 2);
    frames(20);
    // Page 2 lies below the first one, so the grid itself moves up by a window height to show it.
    // That is why the finger goes up for the next page here, where the horizontal grid wants it to
    // go left.
    EXPECT_EQ(g->getPosition(), Vec2(0, 860));
    drag(g, {200, 300}, {200, 250});
    EXPECT_EQ(g->getCurrentPage(), 1);
}

TEST_F(GridTest, GotoPageClampsAndSpeedScalesTheSlide) {
    SlidingMenuGrid* g = grid(20, 4, 2);
    g->gotoPage(0, false);
    EXPECT_EQ(g->getCurrentPage(), 1);
    g->gotoPage(99, false);
    EXPECT_EQ(g->getCurrentPage(), 3);
    // With false the grid jumps, so the position is right without stepping a frame.
    EXPECT_EQ(g->getPosition(), Vec2(-960, 0));

    // A larger value makes the slide slower: 2 stretches 0.3 s to 0.6 s, or 36 frames.
    g->setAnimSpeed(2.0f);
    g->gotoPage(1, true);
    frames(12);  // about a third of 0.6 s done
    // A third of the way from -960 to 0 is -640. One frame covers about 27 points, so the
    // tolerance of 30 allows for one frame more or less.
    EXPECT_NEAR(g->getPosition().x, -640, 30);
    frames(28);
    EXPECT_EQ(g->getPosition(), Vec2(0, 0));
}

TEST_F(GridTest, ItemLookupUsesEachItemsOwnRectangle) {
    SlidingMenuGrid* g = grid(9, 4, 2);
    EXPECT_EQ(g->GetItemWithinPoint({100, 600}), g->getChildren()[0]);
    // One point inside the tile's top right corner at 130, 630.
    EXPECT_EQ(g->GetItemWithinPoint({129, 629}), g->getChildren()[0]);
    // The first tile ends at x 130 and the second begins at 160. A lookup by grid cell would have
    // returned one of them.
    EXPECT_EQ(g->GetItemWithinPoint({150, 600}), nullptr);  // between columns
    EXPECT_EQ(g->GetItemWithinPoint({580, 600}), g->getChildren()[8]);

    g->gotoPage(2, false);  // page 2 slides into the window
    // The grid's offset of -480 brings the ninth item from 580 to 100, where the first one was.
    // The lookup takes that offset into account.
    EXPECT_EQ(g->GetItemWithinPoint({100, 600}), g->getChildren()[8]);

    engine::Touch touch;
    touch.setTouchInfo(1, {100, 480});
    EXPECT_EQ(g->GetItemWithinTouch(&touch), nullptr);  // page 2 has one item only
    g->gotoPage(1, false);
    // The same touch finds the fifth item once page 1 is back, so the result depends on where the
    // grid stands at the time of the call.
    EXPECT_EQ(g->GetItemWithinTouch(&touch), g->getChildren()[4]);
    EXPECT_EQ(g->GetItemWithinTouch(nullptr), nullptr);
}
