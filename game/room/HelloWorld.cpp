// The room layer as a whole: creation, the scene entry in its order, and the global thisScene.

#include "game/room/HelloWorld.h"

#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "engine/label/TextFieldTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/nodes/Scene.h"
#include "engine/render/RenderTexture.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/SaveNotice.h"
#include "game/services/Kavro.h"
#include "game/services/SlidingMenuGrid.h"

// Builds the room layer and runs its entry sequence. scene() wraps a layer from create(), which
// hands it over only if init() succeeds. init() builds the bars, controls and pet, fills them from
// the shared pet's record, then shows the room and starts the minute timer. The record also steers
// the entry: a sleeping pet forces the bedroom, and a return from a game opens a menu.
HelloWorld* thisScene = nullptr;

namespace {

const char* const kRoomSounds[] = {
    "sound/sfxSell.mp3",       "sound/sfxClose.mp3",         "sound/sfxScreenshot.mp3", "sound/sfxClick.mp3",
    "sound/sfxChangeRoom.mp3", "sound/sfxCoinFly.mp3",       "sound/sfxBackButton.mp3", "sound/sfxBabyNongolLove.mp3",
    "sound/sfxTidur.mp3",      "sound/sfxSparkleMandi.mp3",  "sound/sfxLockedItem.mp3", "sound/sfxShower.mp3",
    "sound/sfxLampu.mp3",      "sound/sfxNotEnoughCoin.mp3", "sound/sfxHungry.mp3",     "sound/sfxSabun.mp3",
    "sound/sfxRecover.mp3",    "sound/sfxHungerPotion.mp3",  "sound/sfxMinum3kali.mp3", "sound/eps17_2.mp3",
    "sound/eps3_3.mp3",        "sound/eps3_8.mp3",           "sound/eps3_5.mp3",        "sound/eps3_6.mp3",
};

}  // namespace

engine::Scene* HelloWorld::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When create() fails, the scene is still returned, just without a room layer, so callers
    // can't take a non-null scene as proof of a room.
    if (HelloWorld* layer = HelloWorld::create()) scene->addChild(layer, 1, kLayerTag);
    return scene;
}

HelloWorld* HelloWorld::create() {
    auto* layer = new HelloWorld();
    if (!layer->init()) {
        // Deleted directly because autorelease() hasn't run yet; after it, a delete here would
        // free the layer twice.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

HelloWorld::~HelloWorld() {
    // A host callback arriving after the room is gone must not reach a dead layer.
    if (thisScene == this) thisScene = nullptr;
}

bool HelloWorld::init() {
    if (!engine::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    for (const char* sound : kRoomSounds) Kavro::cacheSound(sound);

    // Room ids run from 43 to 47, so -1 matches none of them.
    roomShown = -1;
    roomLabel = nullptr;
    menus_.reset();
    menuGrid_.setLayout(engine::Vec2(150, 155), engine::Vec2(90, 562), 3, 4);
    Kavro::stopMusic();
    engine::log("box 2d");

    qwerty* pet = qwerty::sharedQwerty();
    pet->countTimeDiff();

    buildTopBar();
    buildRoomControls();
    buildPet();
    buildBottomButtons();

    editUI();
    refreshBottomItem();
    editPomel();

    int* record = pet->record;
    // Must precede refreshRoom(): a sleeping pet saved with currentRoom 43 has it overwritten with
    // 45 here.
    if (record[recordSlot::sleepState] > 0) {
        goSleep(true);
        record[recordSlot::currentRoom] = kBedroom;
    }

    isDirty();
    isSick();
    isHungry();
    refreshRoom();
    showAchievement();

    schedule(
        "timerMinuteRefresh", [this](float dt) { timerMinuteRefresh(dt); }, 60.0f);
    SaveNotice::watch(*this);

    // The flag is cleared before the menu opens, so one return opens it once.
    if (record[recordSlot::backFromGame] == 1) {
        record[recordSlot::backFromGame] = 0;
        showMenu(3);
    }

    startTutorial();
    Kavro::callJavaString("sendAnalyticGames", "pomelin");
    return true;
}
