/*
 * Puts up, swaps and takes down the sprites that dress the current room, holding each in parts so
 * that a later call can find it. An empty part means the thing is not on screen: the show methods
 * test for that to avoid doubles, and the remove methods restore it. The surfaces and the framed
 * picture are instead dropped and made anew at every call. Sprites sit on the room's stage, and
 * the ones that take touches are also listed in gameButtons, so both places must be cleared
 * together. The clock adds a timer on the room, which has to end with it.
 */
#include "game/room/RoomDecor.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/services/Kavro.h"

#include <algorithm>
#include <string>

namespace {

// Put on each new picture sprite by showFamilyFurniture, since the sprite itself is replaced on
// every call.
constexpr int kPhotoTag = 10025;
constexpr const char* kDefaultPhoto = "misc/photoinside.png";
// The picture is fitted to this size; both the test for cropping and the crop itself use it.
constexpr float kFrameWidth = 113;
constexpr float kFrameHeight = 134;
// Scheduling and both places that unschedule share this name; with a different one the timer would
// run on after the clock is gone.
constexpr const char* kClockTimer = "timerRefreshClock";

// Compares by address and does nothing when the node is not listed, so dropSprite can be used for
// walls and rugs as well as for buttons.
void forgetButton(kavro_stage::SpriteList& buttons, engine::Node* node) {
    std::erase_if(buttons, [node](const engine::RefPtr<engine::Sprite>& b) { return b.get() == node; });
}

/// Takes the sprite off the screen and out of the room's buttons, and clears it.
void dropSprite(kavro_stage::SpriteList& buttons, engine::RefPtr<engine::Sprite>& sprite) {
    if (!sprite) return;
    // The caller's reference is cleared last, which keeps the sprite alive while it leaves the
    // button list and its parent.
    forgetButton(buttons, sprite);
    sprite->removeFromParent();
    sprite = nullptr;
}

/// A resolved surface placed on the stage, or nothing when the resolver has none.
engine::Sprite* placeSurface(engine::Node* stage, engine::Sprite* sprite, float y, int z) {
    if (!sprite) return nullptr;
    sprite->setPosition(240, y);
    stage->addChild(sprite, z);
    return sprite;
}

}  // namespace

void RoomDecor::refreshSurfaces() {
    // All four old surfaces go first. A part whose resolver then gives nothing stays empty, and
    // the next refresh skips it.
    for (engine::RefPtr<engine::Sprite>* sprite :
         {&parts.wallSprite, &parts.wallPatternSprite, &parts.floorSprite, &parts.floorPatternSprite})
        dropSprite(room.gameButtons, *sprite);
    parts.wallSprite = placeSurface(room.stage, qwerty::getBg(), 518.5f, 0);
    // Patterns are at z 1 over the plain colour at z 0, at the same position, so the colour shows
    // through behind them.
    parts.wallPatternSprite = placeSurface(room.stage, qwerty::getBgPattern(), 518.5f, 1);
    parts.floorSprite = placeSurface(room.stage, qwerty::getFloor(), 119.5f, 0);
    parts.floorPatternSprite = placeSurface(room.stage, qwerty::getFloorPattern(), 119.5f, 1);
}

void RoomDecor::showRoomName() {
    // The old title removes itself when its action ends. The stage keeps it alive until then, so
    // the reference can be given to the new title at once. A title enters from 711 to 695 and
    // later leaves from 695 to 679.
    if (parts.roomNameSprite) {
        parts.roomNameSprite->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::MoveBy::create(0.2f, engine::Vec2(0, -16)),
                                                           engine::FadeOut::create(0.2f), nullptr),
                                     engine::RemoveSelf::create(), nullptr));
    }
    parts.roomNameSprite = qwerty::getRoomName();
    if (parts.roomNameSprite) {
        parts.roomNameSprite->setPosition(240, 711);
        // Made invisible before it joins the stage, so it does not flash at full strength before
        // the fade begins.
        parts.roomNameSprite->setOpacity(0);
        room.stage->addChild(parts.roomNameSprite, 16);
        parts.roomNameSprite->runAction(engine::Spawn::create(engine::MoveBy::create(0.2f, engine::Vec2(0, -16)),
                                                              engine::FadeIn::create(0.2f), nullptr));
    }
}

// The frame and rug are kept if they are up, but the picture is rebuilt each time because the
// stored choice may have changed. It lies at z 3, behind the frame at z 5.
void RoomDecor::showFamilyFurniture() {
    if (!parts.photoFrame) parts.photoFrame = room.addSprite("misc/photoframe.png", 392, 549, 5);
    dropSprite(room.gameButtons, parts.photoSprite);
    parts.photoSprite = room.makeFramedPhoto();
    if (parts.photoSprite) {
        parts.photoSprite->setPosition(390.5f, 550);
        parts.photoSprite->setTag(kPhotoTag);
        room.stage->addChild(parts.photoSprite, 3);
        room.gameButtons.push_back(parts.photoSprite);
    }
    if (!parts.rug) parts.rug = room.addSprite("ui/rug.png", 240, 210, 3);
}

void RoomDecor::removeFamilyFurniture() {
    dropSprite(room.gameButtons, parts.photoFrame);
    dropSprite(room.gameButtons, parts.photoSprite);
    dropSprite(room.gameButtons, parts.rug);
}

// The clock node is the guard: while it exists, neither a second clock nor a second timer is made.
void RoomDecor::showClock() {
    if (parts.clockNode) return;
    parts.clockNode = engine::Node::create();
    parts.clockNode->setPosition(392, 549);
    room.stage->addChild(parts.clockNode, 4);
    room.addSpriteTarget(parts.clockNode, "misc/clock_center.png", 0, 0, 6);
    room.addSpriteTarget(parts.clockNode, "misc/clock.png", 0, 0, 0);
    parts.clockLongHand = room.addSpriteTarget(parts.clockNode, "misc/clock_long.png", 0, 0, 1);
    parts.clockShortHand = room.addSpriteTarget(parts.clockNode, "misc/clock_short.png", 0, 0, 2);
    // The pivot moves to the middle of the hand's lower end, so that rotation swings it around the
    // clock's centre rather than around its own middle.
    for (engine::Sprite* hand : {parts.clockLongHand.get(), parts.clockShortHand.get()})
        if (hand) hand->setAnchorPoint(engine::Vec2(0.5f, 0));
    // Comes after the node and hands are stored, because refreshClock does nothing without a clock
    // node. It spares the hands from pointing straight up until the timer first fires.
    room.refreshClock();
    // The timer's function holds the room, which is also what the timer is scheduled on, and not
    // this object.
    HelloWorld& owner = room;
    room.schedule(
        kClockTimer, [&owner](float dt) { owner.timerRefreshClock(dt); }, 2.0f);
}

void RoomDecor::removeClock() {
    if (!parts.clockNode) return;
    // The face and hands are children of this node and leave the stage with it; the hand
    // references below only need clearing.
    parts.clockNode->removeFromParent();
    parts.clockNode = nullptr;
    parts.clockLongHand = nullptr;
    parts.clockShortHand = nullptr;
    room.unschedule(kClockTimer);
}

void RoomDecor::showNotepadIcon() {
    // Also keeps the icon from being entered in gameButtons twice.
    if (parts.notepadIcon) return;
    parts.notepadIcon = room.addSprite("misc/notepadSmall.png", 400, 540, 4);
    if (parts.notepadIcon) room.gameButtons.push_back(parts.notepadIcon);
}

void RoomDecor::removeNotepadIcon() { dropSprite(room.gameButtons, parts.notepadIcon); }

// The room gets each part to move away, and the reference is dropped straight after, so the next
// room's furniture can be made while the old is still sliding. The title is not included;
// showRoomName sees the old one off.
void RoomDecor::slideOut(bool toLeft) {
    for (engine::RefPtr<engine::Sprite>* sprite :
         {&parts.wallSprite, &parts.wallPatternSprite, &parts.floorSprite, &parts.floorPatternSprite,
          &parts.notepadIcon, &parts.photoFrame, &parts.photoSprite, &parts.rug}) {
        room.removeDecorateRoom(*sprite, toLeft);
        *sprite = nullptr;
    }
    room.removeDecorateRoom(parts.clockNode, toLeft);
    parts.clockNode = nullptr;
    parts.clockLongHand = nullptr;
    parts.clockShortHand = nullptr;
    // Done whether or not a clock was up, unlike in removeClock.
    room.unschedule(kClockTimer);
}

void RoomDecor::refreshClock() {
    if (!parts.clockNode) return;
    const float hour = static_cast<float>(Kavro::getJavaInt("getTimeHour"));
    const float minute = static_cast<float>(Kavro::getJavaInt("getTimeMinute"));
    if (parts.clockLongHand) parts.clockLongHand->setRotation(minute / 60 * 360);
    // The short hand moves on by 30 degrees in an hour. At 3:30 it stands at 90 + 15 = 105 degrees
    // and the long hand at 180. An hour of 15 gives 465, a full turn more and the same direction.
    // The values are floats so that minute / 60 keeps its fraction.
    if (parts.clockShortHand) parts.clockShortHand->setRotation(hour / 12 * 360 + minute / 60 * 30);
}

engine::Sprite* RoomDecor::makeFramedPhoto() {
    std::string path = Kavro::loadString("imgPhoto");
    if (path.empty()) path = kDefaultPhoto;
    engine::log("imgPhotoName '%s'", path.c_str());
    engine::Sprite* photo = engine::Sprite::create(path);
    if (!photo) {
        // A stored picture that no longer loads is replaced by the default. The path has to change
        // too, because the crop below loads from it again.
        path = kDefaultPhoto;
        photo = engine::Sprite::create(path);
    }
    if (!photo) return nullptr;

    const engine::Size size = photo->getContentSize();
    const float w = size.width, h = size.height;
    // A picture that fits on both sides is returned as it is, without being enlarged.
    if (w <= kFrameWidth && h <= kFrameHeight) return photo;

    // The centred part of the picture that has the frame's proportion, scaled to fill the frame.
    float k, s;
    engine::Rect part;
    // Compares w / h with 113 / 134 without dividing. For 400 x 268, 53600 > 30284, so the picture
    // is too wide: k = 2, the part is 226 x 268 starting at x = 87, and s = 0.5 brings it to 113 x
    // 134. For 226 x 400 the other branch cuts 66 from the top and bottom.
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
    // The whole picture, unscaled, stands in when the cut one cannot be made.
    if (!cropped) return photo;
    cropped->setScale(s);
    return cropped;
}
