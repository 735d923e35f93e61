#pragma once
// The pictures of the pet's face, shared by the room's face and the mini-games' figure, and the one
// way either changes a face picture in place.

#include "engine/nodes/Sprite.h"

namespace facePictures {

inline constexpr const char* kEyeBase = "basic/eyes_1_0.png";
inline constexpr const char* kClosedEye = "basic/eyes_7_1.png";
inline constexpr const char* kSleepyLid = "basic/eyes_6_1.png";
inline constexpr const char* kSleepySickLid = "basic/eyes_6_12.png";
inline constexpr const char* kEyebrow = "basic/eyebrow.png";
inline constexpr const char* kEyebrowWorried = "basic/eyebrow_2.png";
inline constexpr const char* kEyebrowAngry = "basic/eyebrow_4.png";

/// The picture of a special eye type (2, 3, 4, 5, 7, 8, 9), or nullptr for any other type.
inline const char* specialEye(int type) {
    switch (type) {
    case 2: return "basic/eyes_2_1.png";
    case 3: return "basic/eyes_3_1.png";
    case 4: return "basic/eyes_4_1.png";
    case 5: return "basic/eyes_5_1.png";
    case 7: return "basic/eyes_7_1.png";
    case 8: return "basic/eyes_8_1.png";
    case 9: return "basic/eyes_9_1.png";
    default: return nullptr;
    }
}

/// The picture of mouth number 1 .. 12, or nullptr for any other number.
inline const char* mouthPicture(int number) {
    switch (number) {
    case 1: return "basic/mouth_1.png";
    case 2: return "basic/mouth_2.png";
    case 3: return "basic/mouth_3.png";
    case 4: return "basic/mouth_4.png";
    case 5: return "basic/mouth_5.png";
    case 6: return "basic/mouth_6.png";
    case 7: return "basic/mouth_7.png";
    case 8: return "basic/mouth_8.png";
    case 9: return "basic/mouth_9.png";
    case 10: return "basic/mouth_10.png";
    case 11: return "basic/mouth_11.png";
    case 12: return "basic/mouth_12.png";
    default: return nullptr;
    }
}

/// Shows another image in a face sprite, keeping where it hangs (its anchor) and whether it is the
/// mirrored right-hand part. Nothing for a missing sprite; a picture that cannot be loaded leaves the
/// old one (the sprite logs it).
inline void showPicture(engine::Sprite* sprite, const char* file) {
    if (!sprite || !file) return;
    const engine::Vec2 anchor = sprite->getAnchorPoint();
    const bool mirrored = sprite->isFlipX();
    if (!sprite->initWithFile(file)) return;
    sprite->setAnchorPoint(anchor);
    sprite->setFlipX(mirrored);
}

}  // namespace facePictures
