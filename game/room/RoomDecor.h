#pragma once
// The decor of the room on screen (currentRoom): the wall and floor with their colours and patterns,
// the room's title, and the furniture with a life of its own: the kitchen's notepad, the family
// room's framed picture and rug, the bedroom's clock. It owns those sprites; the room tells it when
// the room changed or must be redrawn. Furniture that takes touches is kept in the room's buttons.

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

class HelloWorld;

class RoomDecor {
public:
    struct Parts {
        engine::RefPtr<engine::Sprite> wallSprite, wallPatternSprite;
        engine::RefPtr<engine::Sprite> floorSprite, floorPatternSprite;
        engine::RefPtr<engine::Sprite> roomNameSprite;
        engine::RefPtr<engine::Sprite> notepadIcon;
        engine::RefPtr<engine::Node> clockNode;
        engine::RefPtr<engine::Sprite> clockLongHand, clockShortHand;
        engine::RefPtr<engine::Sprite> photoFrame, photoSprite;
        engine::RefPtr<engine::Sprite> rug;
    };

    explicit RoomDecor(HelloWorld& owner) : room(owner) {}
    RoomDecor(const RoomDecor&) = delete;
    RoomDecor& operator=(const RoomDecor&) = delete;

    /// New walls and floors for the room in currentRoom (or the surface tried on).
    void refreshSurfaces();
    /// The old title slides down and fades out, the new one slides in.
    void showRoomName();
    /// The family room's frame with the chosen picture in it, and its rug.
    void showFamilyFurniture();
    void removeFamilyFurniture();
    /// The bedroom clock (clockNode with its hands) and its 2 s refresh, unless it is up already.
    void showClock();
    void removeClock();
    void showNotepadIcon();
    void removeNotepadIcon();
    /// Everything of the room slides out sideways (the room is left that way) and is forgotten.
    void slideOut(bool toLeft);

    /// The clock hands from the host's time of day.
    void refreshClock();
    /// The framed picture, fitted into the 113 x 134 frame (never nullptr unless no image loads).
    static engine::Sprite* makeFramedPhoto();

    const Parts& getParts() const { return parts; }

private:
    HelloWorld& room;
    Parts parts;
};
