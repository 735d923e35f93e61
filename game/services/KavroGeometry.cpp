// Kavro's small maths and the screen metrics of the scaled design (320 x 480 portrait, 480 x 320
// landscape) on the window.

#include "game/services/Kavro.h"

#include "engine/director/Director.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Measures distances, forces signs and fits a fixed design into the window. The screen functions
// build on one another: getDesignSize picks the design, getSceneScale fits it, and getScreenSisa
// and getScreenSize derive what is left over and the total. The window size is asked of the
// director at each call, so results follow a resized window.
float Kavro::distanceTwoPoints(engine::Vec2 p, engine::Vec2 q) { return p.distance(q); }
float Kavro::diffTwoPoint(engine::Vec2 p, engine::Vec2 q) { return p.distance(q); }
float Kavro::distanceTwoPointsX(engine::Vec2 p, engine::Vec2 q) { return std::fabs(p.x - q.x); }
float Kavro::distanceTwoPointsY(engine::Vec2 p, engine::Vec2 q) { return std::fabs(p.y - q.y); }

int Kavro::eplus(int x) { return x < 0 ? -x : x; }
float Kavro::eplus(float x) { return std::fabs(x); }
int Kavro::eminus(int x) { return -eplus(x); }
float Kavro::eminus(float x) { return -std::fabs(x); }

float Kavro::eWidth() { return engine::Director::getInstance()->getWinSize().width; }
float Kavro::eHeight() { return engine::Director::getInstance()->getWinSize().height; }

// Any value other than orientationLandscape counts as portrait.
engine::Size Kavro::getDesignSize(int orientation) {
    return orientation == orientationLandscape ? engine::Size(480, 320) : engine::Size(320, 480);
}

float Kavro::getSceneScale(int orientation) {
    engine::Size design = getDesignSize(orientation);
    // The smaller ratio keeps the whole design visible. A 640 x 1136 window in portrait gives
    // min(2, 2.37) = 2.
    return std::min(eWidth() / design.width, eHeight() / design.height);
}

engine::Size Kavro::getScreenSisa(int orientation) {
    engine::Size design = getDesignSize(orientation);
    float s = getSceneScale(orientation);
    // For that 640 x 1136 window the scaled design covers 640 x 960, leaving 0 x 176.
    return {eWidth() - s * design.width, eHeight() - s * design.height};
}

engine::Size Kavro::getScreenSize(int orientation) {
    engine::Size design = getDesignSize(orientation);
    engine::Size sisa = getScreenSisa(orientation);
    float s = getSceneScale(orientation);
    return {s * design.width + sisa.width, s * design.height + sisa.height};
}

engine::Vec2 Kavro::getMinimalPoint(int orientation) {
    engine::Size design = getDesignSize(orientation);
    float w = eWidth();
    float h = eHeight();
    float sx = w / design.width;
    float sy = h / design.height;
    float offX = 0;
    float offY = 0;
    // The tighter axis sets the scale, so only the other one has spare room, halved for its two
    // sides: here (1136 - 960) / 2 = 88.
    if (sx < sy)
        offY = (h - design.height * sx) / 2;
    else
        offX = (w - design.width * sy) / 2;
    return {w / 2 - design.width / 2 - offX, h / 2 - design.height / 2 - offY / 2};
}
