#pragma once
// A layer that lays menu items out as a grid of cols x rows per page, pages one window width apart
// (or one window height, stacked downward, when paged vertically), and flips pages when dragged.
// It takes no touches from the engine itself: its owner forwards touch-began, -moved and -ended
// locations to TouchBegan, TouchMoved and TouchEnded, and finds the tapped item with
// GetItemWithinTouch. The items are the layer's children and keep their tags.

#include "engine/nodes/Layer.h"

#include <vector>

namespace engine {
class Touch;
}

class SlidingMenuGrid : public engine::Layer {
public:
    /// A grid paged sideways; nullptr if it cannot be set up.
    static SlidingMenuGrid* menuWithArray(const std::vector<engine::Node*>& items, int cols, int rows,
                                          engine::Vec2 menuOrigin, engine::Vec2 spacing);
    static SlidingMenuGrid* menuWithArray(const std::vector<engine::Node*>& items, int cols, int rows,
                                          engine::Vec2 menuOrigin, engine::Vec2 spacing, bool verticalPaging);

    bool init() override;
    bool initWithArray(const std::vector<engine::Node*>& items, int cols, int rows, engine::Vec2 menuOrigin,
                       engine::Vec2 spacing, bool verticalPaging);
    std::string className() const override { return "SlidingMenuGrid"; }

    /// Leaves the touch dispatcher and nothing else.
    void onExit() override;
    void onTouchCancelled(engine::Touch*) override {}

    virtual bool TouchBegan(engine::Vec2 point);
    virtual void TouchMoved(engine::Vec2 point);
    virtual void TouchEnded(engine::Vec2 point);

    /// 1-based.
    int getCurrentPage() const { return currentPage + 1; }
    /// Shows page (1-based, clamped to 1..pageCount).
    void gotoPage(int page, bool animated);
    void moveToCurrentPage(bool animated);
    engine::Vec2 GetPositionOfCurrentPage() const;
    engine::Vec2 GetPositionOfCurrentPageWithOffset(float offset) const;
    /// The first child under the touch, or nullptr.
    engine::Node* GetItemWithinTouch(engine::Touch* touch) const;
    /// The same for a location in scene coordinates.
    engine::Node* GetItemWithinPoint(engine::Vec2 scenePoint) const;

    float GetSwipeDeadZone() const { return swipeDeadZone; }
    void SetSwipeDeadZone(float value) { swipeDeadZone = value; }
    bool IsVerticallyPaged() const { return verticalPaging; }
    void SetVerticalPaging(bool flag) { verticalPaging = flag; }

    int getPageCount() const { return pageCount; }
    bool isMoving() const { return moving; }
    float getMoveDistance() const { return moveDistance; }
    float getAnimSpeed() const { return animSpeed; }
    void setAnimSpeed(float speed) { animSpeed = speed; }

    static constexpr float kPageMoveSeconds = 0.3f;

protected:
    void buildGrid(int cols, int rows);

    engine::Vec2 spacing;
    engine::Vec2 menuOrigin;
    engine::Vec2 touchOrigin;
    int pageCount = 0;
    int currentPage = 0;
    bool moving = false;
    bool verticalPaging = false;
    float moveDistance = 0;
    float swipeDeadZone = 10;
    float animSpeed = 1.0f;
};
