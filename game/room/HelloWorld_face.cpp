// The face following the finger: the irises look towards it, and the whole face tilts up or down
// with it. A face that shows an expression looks straight ahead.

#include "game/room/HelloWorld.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <cmath>

namespace {

constexpr int kFollowTag = 77;

/// Where the face parts go for a finger at p (stage coordinates; a 0 coordinate means "rest").
struct Gaze {
    engine::Vec2 left{-29, 24};
    engine::Vec2 right{29, 24};
    float lift = 0;        // how far the face parts rise (e)
    float irisScale = 1;   // f
    float baseScale = 1;   // d
};

Gaze gazeAt(engine::Vec2 p) {
    Gaze g;
    if (p.x != 0) {
        const float b = p.x - 240;
        if (b >= -80 && b <= 80) {
            if (b > 0) {
                g.left.x += b / 20;
                g.right.x += b / 13;
            } else {
                g.right.x += b / 20;
                g.left.x += b / 13;
            }
        } else if (b > 80) {
            g.left.x += 4;
            g.right.x += 6;
        } else {
            g.left.x -= 6;
            g.right.x -= 4;
        }
    }
    if (p.y != 0) {
        const float c = p.y - 368;
        const float share = c / 150;
        if (c > 0 && c <= 150) {
            const float l = 0.2f * share, hh = 0.1f * share;
            g.left.y = 24 + 70 * l;
            g.lift = 50 * hh;
            g.irisScale = 1 - l;
            g.baseScale = 1 - hh;
        } else if (c >= -150 && c <= 0) {
            const float l = -0.2f * share, hh = -0.1f * share;
            g.left.y = 24 - 15 * l;
            g.lift = -15 * hh;
            g.irisScale = 1 - l;
            g.baseScale = 1 - hh;
        } else if (c > 150) {
            g.left.y = 38;
            g.lift = 5;
            g.irisScale = 0.8f;
            g.baseScale = 0.9f;
        } else {
            g.left.y = 21;
            g.lift = -1.5f;
            g.irisScale = 0.8f;
            g.baseScale = 0.9f;
        }
    }
    g.right.y = g.left.y;
    return g;
}

}  // namespace

void HelloWorld::eyesFollowMouse(engine::Vec2 p) {
    if (eyeState == 1) {
        engine::log("nothing, can move");
    } else {
        engine::log("it's express something %d", eyeState);
        p = engine::Vec2(0, 0);
    }
    eyesFollowing = true;

    const Gaze g = gazeAt(p);
    eyeScale = g.irisScale;
    eyeBaseScale = g.baseScale;
    const float e = g.lift;

    templateFollowMouse(leftEye, g.left, g.irisScale);
    templateFollowMouse(rightEye, g.right, g.irisScale);
    templateFollowMouse(leftEyeBase, {-31, e + 26}, g.baseScale);
    templateFollowMouse(rightEyeBase, {31, e + 26}, g.baseScale);
    templateFollowMouse(leftSleepyEye, {-30, e + 70.5f}, g.baseScale);
    templateFollowMouse(rightSleepyEye, {30, e + 70.5f}, g.baseScale);
    templateFollowMouse(leftEyebrow, {-29, e + 90}, 1.0f);
    templateFollowMouse(rightEyebrow, {29, e + 90}, 1.0f);
    templateFollowMouse(leftBlush, {-47, e + 25}, 1.0f);
    templateFollowMouse(rightBlush, {47, e + 25}, 1.0f);
    templateFollowMouse(mouth, {0, e + 13}, 1.0f);
}

void HelloWorld::templateFollowMouse(engine::Sprite* s, engine::Vec2 target, float scaleY) {
    if (!s) return;
    const engine::Vec2 from = s->getPosition();
    const float distance = std::hypot(target.x - from.x, target.y - from.y);
    const float seconds = distance / 10 * 0.08f;
    engine::Action* glide =
        engine::Spawn::create(engine::MoveTo::create(seconds, target), engine::ScaleTo::create(seconds, 1, scaleY));
    glide->setTag(kFollowTag);
    s->stopActionByTag(kFollowTag);
    s->runAction(glide);
}
