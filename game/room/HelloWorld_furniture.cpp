// The furniture with a life of its own: the family room's framed picture and the bedroom's clock.

#include "game/room/HelloWorld.h"

#include "engine/base/Log.h"
#include "game/services/Kavro.h"

namespace {

// Makes the framed picture and runs the wall clock. makeFramedPhoto only returns a sprite cut to
// the frame, or null, and leaves placing it to the caller; buildClock puts its own node on the
// stage and has the hands set again every two seconds.
constexpr const char* kDefaultPhoto = "misc/photoinside.png";
constexpr float kFrameWidth = 113;
constexpr float kFrameHeight = 134;

}  // namespace

engine::Sprite* HelloWorld::makeFramedPhoto() {
    std::string path = Kavro::loadString("imgPhoto");
    if (path.empty()) path = kDefaultPhoto;
    engine::log("imgPhotoName '%s'", path.c_str());
    engine::Sprite* photo = engine::Sprite::create(path);
    // The path is replaced as well, because the crop below loads the picture from it a second
    // time.
    if (!photo) {
        path = kDefaultPhoto;
        photo = engine::Sprite::create(path);
    }
    if (!photo) return nullptr;

    const engine::Size size = photo->getContentSize();
    const float w = size.width, h = size.height;
    // A picture that already fits is not enlarged.
    if (w <= kFrameWidth && h <= kFrameHeight) return photo;

    // The centred part of the picture that has the frame's proportion, scaled to fill the frame.
    float k, s;
    engine::Rect part;
    // Compares w/h with 113/134 without dividing. An 800x600 picture is too wide: k is about 4.48,
    // the part is 506x600 starting at x 147, and a scale of 0.223 brings it to 113x134.
    if (w * kFrameHeight > h * kFrameWidth) {
        k = h / kFrameHeight;
        s = kFrameHeight / h;
        part = engine::Rect((w - kFrameWidth * k) / 2, 0, kFrameWidth * k, kFrameHeight * k);
    } else {
        k = w / kFrameWidth;
        s = kFrameWidth / w;
        part = engine::Rect(0, (h - kFrameHeight * k) / 2, kFrameWidth * k, kFrameHeight * k);
    }
    engine::Sprite* cropped = engine::Sprite::create(path, part);
    if (!cropped) return photo;
    cropped->setScale(s);
    return cropped;
}

void HelloWorld::buildClock() {
    clockNode = engine::Node::create();
    clockNode->setPosition(392, 549);
    stage->addChild(clockNode, 4);
    addSpriteTarget(clockNode, "misc/clock_center.png", 0, 0, 6);
    addSpriteTarget(clockNode, "misc/clock.png", 0, 0, 0);
    clockLongHand = addSpriteTarget(clockNode, "misc/clock_long.png", 0, 0, 1);
    clockShortHand = addSpriteTarget(clockNode, "misc/clock_short.png", 0, 0, 2);
    // Anchored at the lower end, the hands turn about the clock's centre.
    for (engine::Sprite* hand : {clockLongHand.get(), clockShortHand.get()})
        if (hand) hand->setAnchorPoint(engine::Vec2(0.5f, 0));
    refreshClock();
    schedule("timerRefreshClock", [this](float dt) { timerRefreshClock(dt); }, 2.0f);
}

void HelloWorld::refreshClock() {
    if (!clockNode) return;
    const float hour = static_cast<float>(Kavro::getJavaInt("getTimeHour"));
    const float minute = static_cast<float>(Kavro::getJavaInt("getTimeMinute"));
    if (clockLongHand) clockLongHand->setRotation(minute / 60 * 360);
    // The hour hand moves on with the minutes: 3:30 gives 90 + 15 = 105 degrees. Hours past 12
    // just add a full turn.
    if (clockShortHand) clockShortHand->setRotation(hour / 12 * 360 + minute / 60 * 30);
}

void HelloWorld::timerRefreshClock(float) { refreshClock(); }
