#pragma once
// The transitions by number, as scene changes name them:
//   0 fade through black          5 flip in x                 9 move in from the right
//   1 tiles fade out downward     6 flip in y                10 move in from the left
//   2 tiles fade out upward       7 move in from the bottom  11 shrink and grow
//   3 tiles toward the top right  8 move in from the top     12 page turn forward
//   4 tiles toward the bottom left                           13 page turn backward

#include "engine/transitions/TransitionScene.h"

namespace engine {

constexpr int kTransitionKinds = 14;

/// A transition of that kind into scene, or nullptr for a kind outside 0..13 (or no scene).
TransitionScene* makeTransition(int kind, float duration, Scene* scene);

}  // namespace engine
