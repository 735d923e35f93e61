// What the room builds once at scene entry: the top bar, the bottom bar with the shade, the page
// bullets and the room's buttons, the pet's anchors and face, and the bottom buttons.

#include "game/room/HelloWorld.h"

#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "game/record/qwerty.h"

namespace {

// Centres 20 apart, in the order bulletIndex gives the rooms: family room at 195, bedroom at 275.
constexpr float kBulletX[5] = {195, 215, 235, 255, 275};

// Drops sprites that failed to load, so no null enters the button list from here.
void addButton(kavro_stage::SpriteList& buttons, engine::Sprite* sprite) {
    if (sprite) buttons.push_back(sprite);
}

}  // namespace

void HelloWorld::buildTopBar() { topBar_.build(*this); }

void HelloWorld::editUI() { topBar_.refresh(); }

void HelloWorld::editBarTop(engine::Sprite* cover, int value) { topBar_.showValue(cover, value); }

// All five bullets start with the unlit picture; changeBullet lights one later.
void HelloWorld::buildRoomControls() {
    addSprite("ui/bgBottom.png", 240, 38, 12);
    shade = addSprite("ui/shade.png", 240, 400, 3);

    for (int i = 0; i < 5; ++i) pageBullets[i] = addSprite("ui/point1.png", kBulletX[i], 662, 20);

    leftArrow = addSprite("ui/buttLeft_mainmenu.png", 30, 347, 15);
    rightArrow = addSprite("ui/buttRight_mainmenu.png", 450, 347, 15);
    cameraButton = addSprite("ui/buttCamera.png", 42, 681, 16);
    wallpaperButton = addSprite("ui/buttWallpaper.png", 435, 681, 16);
    for (engine::Sprite* button : {leftArrow.get(), rightArrow.get(), cameraButton.get(), wallpaperButton.get()})
        addButton(gameButtons, button);
    engine::log("sceneMain 2");
}

// Must run before editPomel: editParts hangs the hands on these two nodes and the hair, hat and
// glasses on the face node. The face node comes first, then its parts, and the expression and
// blink start once the parts exist.
void HelloWorld::buildPet() {
    petFace_.buildNode();
    leftHandNode = engine::Node::create();
    leftHandNode->setPosition(197, 312.5f);
    stage->addChild(leftHandNode, 61);
    rightHandNode = engine::Node::create();
    rightHandNode->setPosition(281.75f, 312.5f);
    stage->addChild(rightHandNode, 61);
    engine::log("sceneMain 5");

    petFace_.buildParts();

    petShadow = addSprite("basic/shadow.png", 240, 217.5f, 45);
    petFace_.expressPomel(0);
    petFace_.eyeBlink(this);
    engine::log("sceneMain 8");
}

void HelloWorld::buildBottomButtons() {
    roomButton = addSprite(qwerty::getRoomButton(), 69, 54, 80);
    // The picture and label text are only starting values, since refreshBottomItem replaces them
    // to suit the room.
    bottomItem = addSprite("menu/milk/menuVanilla.png", 240, 54, 80);
    shopButton = addSprite("ui/buttShop.png", 413, 54, 18);
    for (engine::Sprite* button : {roomButton.get(), bottomItem.get(), shopButton.get()}) {
        if (!button) continue;
        // With the anchor at the bottom middle, pictures of different heights all stand on y 54.
        button->setAnchorPoint(engine::Vec2(0.5f, 0));
        addButton(gameButtons, button);
    }
    roomLabel = addBMfont("shower", "fonts/fntHelvetica_22.fnt", 70, 37, 30, staCenter);
    bottomLabel = addBMfont("Empty Kosong", "fonts/fntHelvetica_22.fnt", 240, 37, 30, staCenter);
    shopLabel = addBMfont("Shop", "fonts/fntHelvetica_22.fnt", 413, 37, 30, staCenter);
}

void HelloWorld::editPomel() {
    // Draw order comes from each layer's z, not from this list. Layer 7 rebuilds layer 0 as well,
    // and there is no layer 9.
    for (int layer : {0, 1, 3, 4, 2, 5, 6, 7, 8, 10, 11, 12}) editParts(layer);
}
