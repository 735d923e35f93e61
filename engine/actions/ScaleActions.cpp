/*
 * Scales a node by interpolating each axis from the scale read in startWithTarget. ScaleBy shares
 * the init, fields and update of ScaleTo and differs in what the end values mean: factors there,
 * final scales here.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createObject<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleTo* ScaleTo::reverse() const {
    log("ScaleTo::reverse: not supported");
    return nullptr;
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createObject<ScaleBy>(duration, scaleX, scaleY);
}

// The base call must come first, since it reads the start scale; the deltas it computes are then
// replaced. With a start of 2 and a factor of 3 the delta is 2 * 3 - 2 = 4, so the node ends at 6.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

ScaleBy* ScaleBy::clone() const { return create(duration_, endX_, endY_); }

// Reciprocal factors undo the scaling: 4 is reversed by 0.25.
ScaleBy* ScaleBy::reverse() const { return create(duration_, 1 / endX_, 1 / endY_); }

}  // namespace engine
