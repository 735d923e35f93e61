#pragma once
// The room scene's tests: the headless game base, a host clock and time of day the test sets, and a
// content, clean, awake pet in the kitchen with nothing selected, tried on, earned or pending.
// Frames are stepped and fingers put down by hand, in design units.

#include "engine/audio/AudioEngine.h"
#include "engine/automation/DesignSpace.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/services/Host.h"
#include "support/HeadlessGameTest.h"

#include <algorithm>
#include <string>

namespace testing_support {

class RoomTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        HostMethods& host = *HostMethods::getInstance();
        host.addInt("getCurrentMinute", [this] { return hostMinute; });
        host.addInt("getTimeHour", [this] { return hour; });
        host.addInt("getTimeMinute", [this] { return minute; });
        settle();
    }
    void TearDown() override {
        HeadlessGameTest::TearDown();
        for (const char* method : {"getCurrentMinute", "getTimeHour", "getTimeMinute"})
            HostMethods::getInstance()->remove(method, HostMethods::kInt);
    }

    /// A content pet in the kitchen, clean, awake, with no clock time to catch up on.
    void settle() {
        int* r = record();
        r[recordSlot::lastSeenMinute] = hostMinute;
        r[recordSlot::needFood] = r[recordSlot::needEnergy] = r[recordSlot::needHealth] = r[recordSlot::needFun] = 80;
        r[recordSlot::sleepState] = 0;
        r[recordSlot::dirtClock] = -500;
        r[recordSlot::drinkPace] = 0;
        r[recordSlot::currentRoom] = HelloWorld::kKitchen;
        r[recordSlot::backFromGame] = 0;
        r[recordSlot::tutorialStep] = 2;  // the tutorial is done
        r[recordSlot::previewItem] = -1;
        r[recordSlot::selectedMilk] = -1;
        r[recordSlot::selectedPotion] = -1;
        for (int id = 103; id <= 110; ++id) r[id] = 0;  // no milk
        for (int id = 171; id <= 180; ++id) r[id] = 0;  // no potions
        for (int k = recordSlot::milkCount; k <= recordSlot::fullEnergyCount; ++k) r[k] = 0;
        for (int k = recordSlot::achievementFlag; k <= recordSlot::lastPopupScan; ++k) r[k] = 0;
        r[recordSlot::coins] = 100;
    }

    /// Builds the room scene with the record as it stands and runs it for a frame.
    HelloWorld* openRoom() {
        director()->reset();
        engine::Scene* scene = HelloWorld::scene();
        director()->runWithScene(scene);
        director()->stepFrame();
        room = dynamic_cast<HelloWorld*>(scene->getChildByTag(HelloWorld::kLayerTag));
        return room;
    }

    // One finger, in design units.
    static engine::Vec2 window(engine::Vec2 design) { return engine::automation::designSpace().toWindow(design); }
    static void down(engine::Vec2 p) { director()->getTouchDispatcher()->touchBegan(0, window(p)); }
    static void move(engine::Vec2 p) { director()->getTouchDispatcher()->touchMoved(0, window(p)); }
    static void up(engine::Vec2 p) { director()->getTouchDispatcher()->touchEnded(0, window(p)); }
    static void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }
    /// Down at from, `moves` moves evenly spaced to `to` with a frame between, up at `to`.
    static void drag(engine::Vec2 from, engine::Vec2 to, int moves) {
        down(from);
        for (int i = 1; i <= moves; ++i) {
            director()->stepFrame();
            move(from + (to - from) * (static_cast<float>(i) / moves));
        }
        up(to);
    }
    static void backKey() { director()->getKeypadDispatcher()->dispatchBackClicked(); }

    static std::string text(engine::LabelBMFont* label) { return label ? label->getString() : "<none>"; }

    bool isButton(engine::Sprite* sprite) const {
        return std::any_of(room->gameButtons.begin(), room->gameButtons.end(),
                           [sprite](const auto& b) { return b.get() == sprite; });
    }
    static bool soundLooped(const std::string& file) {
        const auto& calls = engine::AudioEngine::getInstance()->calls();
        return std::any_of(calls.begin(), calls.end(), [&](const engine::AudioCall& c) {
            return c.file == file && c.call == "playEffect" && c.loop;
        });
    }
    static int spritesShowing(engine::Node* parent, const std::string& image) {
        int n = 0;
        for (engine::Node* child : parent->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->imagePath() == image) ++n;
        return n;
    }
    engine::Node* stageChild(int tag) const { return room->stage->getChildByTag(tag); }

    int hostMinute = 100000;
    int hour = 9;
    int minute = 30;
    HelloWorld* room = nullptr;
};

}  // namespace testing_support
