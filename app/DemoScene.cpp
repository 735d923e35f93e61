/*
 * Builds the demo picture and reacts to input on it. The scene function wraps one layer in a
 * tagged scene; init fills that layer with looping sprites and two labels, and a finished touch
 * adds a short-lived star. Pictures go through one helper that tolerates a missing file, and the
 * tag lets the name lookup recognise the scene later.
 */
#include "DemoScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace {

// Set on the scene itself, not the layer, because the director hands back the scene.
constexpr int kDemoSceneTag = 4242;

void addSprite(Node* parent, const char* file, Vec2 position, int z, Action* action = nullptr) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return;  // the pack lacks it: the demo goes on without it
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    if (action) sprite->runAction(action);
}

}  // namespace

Scene* DemoLayer::scene() {
    Scene* scene = Scene::create();
    scene->setTag(kDemoSceneTag);
    if (DemoLayer* layer = DemoLayer::create()) scene->addChild(layer);
    return scene;
}

DemoLayer* DemoLayer::create() { return createObject<DemoLayer>(); }

bool DemoLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    addSprite(this, "bg/bg_white.png", {240, 400}, 0);
    // The background is the only child that can exist yet, so the last child is either it or, when
    // its picture is missing, nothing. Adding another sprite earlier would tint the wrong one.
    if (auto* background = getChildren().empty() ? nullptr : getChildren().back()) background->setColor({250, 232, 214});
    addSprite(this, "basic/face.png", {240, 360}, 10,
              RepeatForever::create(Sequence::create(ScaleTo::create(0.6f, 1.05f), ScaleTo::create(0.6f, 1.0f))));
    addSprite(this, "misc/sparkle1.png", {120, 620}, 20, RepeatForever::create(RotateBy::create(2.0f, 360)));
    addSprite(this, "misc/sparkle2.png", {360, 620}, 20,
              RepeatForever::create(Sequence::create(TintTo::create(1.0f, 255, 120, 160), TintTo::create(1.0f, 255, 255, 255))));
    if (LabelBMFont* title = LabelBMFont::create("Pomelin", "fonts/fntHobo_30.fnt")) {
        title->setPosition(240, 720);
        title->setColor({236, 86, 92});
        addChild(title, 40);
        // Up 8 and down 8 cancel out, so the title does not drift over many rounds.
        title->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.8f, {0, 8}), MoveBy::create(0.8f, {0, -8}))));
    }
    if (LabelBMFont* hint = LabelBMFont::create("Tap anywhere. The pet room is on its way.", "fonts/fntXX_18.fnt", 400,
                                                TextAlignment::Center)) {
        hint->setPosition(240, 120);
        hint->setColor({58, 42, 52});
        addChild(hint, 40);
    }
    return true;
}

void DemoLayer::ccTouchesEnded(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    AudioEngine::shared().playEffect("sound/sfxClick.mp3");
    // Spin and fade run together for 0.8 seconds, then the star removes itself; without that last
    // step each tap would leave an invisible sprite behind.
    addSprite(this, "misc/sparkle1.png", touches.front()->getLocation(), 30,
              Sequence::create(Spawn::create(RotateBy::create(0.8f, 360), FadeOut::create(0.8f)), RemoveSelf::create()));
}

void DemoLayer::keyBackClicked() { Director::getInstance()->end(); }

std::string demoSceneName() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (running && running->getTag() == kDemoSceneTag) return "demo";
    return "";
}
