/*
 * Runs the calculator game from the key grid to the end screen. Each frame loop counts down to the
 * next bubble, and createRandomEquation draws its numbers, then makes later ones harder. Keys go
 * through funcForButton to pressKey, which edits the digit slots and on Enter pops the bubbles
 * whose answer matches. A bubble that lands calls bubbleMissed, which freezes play and schedules
 * timerEnd. gameRunning gates both spawning and keys, and equations still holds popped bubbles
 * until forgetEquation drops them.
 */
#include "game/games/lets_count/sceneGame_3.h"

#include "engine/label/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "game/games/lets_count/equation.h"
#include "game/services/Kavro.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kCalculator = "sound/sfxCalculator.mp3";
constexpr const char* kDelete = "sound/sfxDelete.mp3";
constexpr const char* kWrong = "sound/sfxWrong.mp3";
constexpr const char* kCorrect = "sound/sfxCorrect.mp3";
constexpr const char* kMusic = "sound/musicFluffingDuck.mp3";
constexpr const char* kNumberFont = "fonts/game_4_number.fnt";
constexpr const char* kWordFont = "fonts/game_4_word.fnt";
constexpr engine::Color3B kKeyCaption{91, 99, 146};

constexpr int kMostMulHigh = 12;
// The fall speeds up by 0.01 s a bubble; it never gets shorter than this.
constexpr float kShortestFall = 1.0f;
constexpr int kBubbleZ = 11;

/// Score thresholds of the six tiers, lowest first, with their achievements.
struct Tier {
    int score;
    int achievement;
};
constexpr Tier kTiers[] = {{2000, 16682}, {3000, 16683}, {4000, 16684}, {5500, 16685}, {7000, 16686}, {10000, 16687}};

int drawIn(float low, float high) { return Kavro::randomKavro(static_cast<int>(low), static_cast<int>(high)); }

}  // namespace

engine::Scene* sceneGame_3::scene() {
    engine::Scene* s = engine::Scene::create();
    if (sceneGame_3* layer = create()) s->addChild(layer);
    return s;
}

bool sceneGame_3::init() {
    if (!engine::Layer::init()) return false;
    Kavro::setIsKeypadEnabled(this);
    Kavro::setIsTouchEnabled(this);
    score = 0;
    higherIsBetter = true;
    coinRate = 0.006f;
    showScore();
    editScore();
    gameScreen = engine::Node::create();
    stage->addChild(gameScreen, 100);
    pauseButton = addSprite("game_asset/9_pause.png", 53, 750, 120);
    if (pauseButton) gameButtons.push_back(pauseButton);
    for (const char* sound : {kCalculator, kDelete, kWrong, kCorrect}) Kavro::cacheSound(sound);

    // Starting at zero makes the first running frame drop a bubble at once.
    spawnCountdown = 0;
    created = 0;
    equations.clear();
    addRange = {2, 5};
    mulRange = {1, 4};
    spawnInterval = 120;
    fallTime = 12.0f;
    opRange = {1, 2};
    clearInput();

    addSprite("game_asset/4_bgfront.png", 240, 400, 20);
    addSprite("game_asset/4_bgback.png", 240, 495, 0);
    addSprite("game_asset/4_numbbox.png", 240, 237.5f, 40);
    // The menu has to exist before the addCalc calls below, which put their items into it. It
    // stays disabled until the start button is released in onTouchesEnded.
    keypad = engine::Menu::create();
    keypad->setPosition(0, 0);
    stage->addChild(keypad, 40);
    setKeypadEnabled(false);
    // Keys run left to right and bottom to top, with 1 2 3 in the lowest row. The casts drop the
    // half: i = 4 gives x = 202, y = 126 and key 5.
    for (int i = 0; i < 9; ++i) {
        const int x = static_cast<int>(129.5f + 73.0f * static_cast<float>(i % 3));
        const int y = static_cast<int>(78.5f + 48.0f * static_cast<float>(i / 3));
        addCalc("game_asset/4_smallbox_1.png", "game_asset/4_smallbox_2.png", x, y, i + 1);
    }
    addCalc("game_asset/4_horibox_1.png", "game_asset/4_horibox_2.png", 166, 30, 0);
    addCalc("game_asset/4_smallbox_1.png", "game_asset/4_smallbox_2.png", 275, 30, kKeyDelete);
    addCalc("game_asset/4_vertibox_1.png", "game_asset/4_vertibox_2.png", 348, 151, kKeyClear);
    addCalc("game_asset/4_vertibox_1.png", "game_asset/4_vertibox_2.png", 348, 55, kKeyEnter);

    inputLabel = addBMfont("0", kNumberFont, 108, 237.5f, 45, staLeft);
    if (inputLabel) inputLabel->setOpacity(200);
    showInstruction("Let's Count", "Count the number displayed on the bubble, \nthen Type it and Enter!");
    schedule("loop", [this](float dt) { loop(dt); });
    return true;
}

void sceneGame_3::onEnterTransitionDidFinish() {
    kavro_stage::onEnterTransitionDidFinish();
    Kavro::playMusic(kMusic);
}

void sceneGame_3::setKeypadEnabled(bool enabled) {
    if (keypad) keypad->setEnabled(enabled);
}

void sceneGame_3::onTouchesBegan(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

void sceneGame_3::onTouchesMoved(const std::vector<engine::Touch*>& touches) { checkButton(staTouchLocation(touches)); }

void sceneGame_3::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    engine::Sprite* b = initButton(staTouchLocation(touches));
    // Compared before the dispatch, so the result does not depend on what the dispatch does with
    // startButton. Without the null test, a touch on nothing would equal a missing start button.
    const bool start = b && b == startButton.get();
    if (dispatchFlowButton(b, &sceneGame_3::scene) && start) setKeypadEnabled(true);
}

void sceneGame_3::addCalc(const char* normal, const char* pressed, int x, int y, int key) {
    engine::MenuItemImage* item =
        engine::MenuItemImage::create(normal, pressed, [this](engine::Ref* sender) { funcForButton(sender); });
    if (item) {
        item->setPosition(static_cast<float>(x), static_cast<float>(y));
        // The key number travels as the item's tag; funcForButton reads it back for pressKey.
        keypad->addItem(item, 10, key);
    }
    const char* caption = key == kKeyClear    ? "Clear"
                          : key == kKeyDelete ? "Delete"
                          : key == kKeyEnter  ? "Enter"
                                              : nullptr;
    engine::LabelBMFont* label =
        caption ? addBMfont(caption, kWordFont, static_cast<float>(x + 2), static_cast<float>(y), 42, staCenter)
                : addBMfont(Kavro::eChar("%d", key), kNumberFont, static_cast<float>(x + 2), static_cast<float>(y), 42,
                            staCenter);
    if (label) label->setColor(kKeyCaption);
}

void sceneGame_3::funcForButton(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) pressKey(node->getTag());
}

void sceneGame_3::pressKey(int key) {
    if (!gameRunning) return;
    switch (key) {
    case kKeyClear:
        clearInput();
        refreshInput();
        Kavro::playSound(kCalculator);
        return;
    case kKeyDelete:
        if (digitCount > 0) digits[--digitCount] = -1;
        // Once the last digit is gone slot 0 must read 0 again, or the label would be blank. With
        // 42 typed, one Delete leaves 4 and the next leaves 0.
        if (digitCount <= 0) clearInput();
        refreshInput();
        Kavro::playSound(kDelete);
        return;
    case kKeyEnter: {
        // With nothing typed the value is 0, which pops a bubble such as 3 - 3.
        const int value = inputValue();
        bool popped = false;
        // The loop walks a copy with its own references, so a change to equations during a pop
        // cannot upset the iteration.
        const std::vector<engine::RefPtr<equation>> live = equations;
        for (const engine::RefPtr<equation>& e : live) {
            if (e->solved || e->answer != value) continue;
            e->destroyThis();
            // A pop is worth twice the number of bubbles dropped so far: after ten, one match
            // gives 20 points and two matches give 40.
            score += 2 * created;
            popped = true;
        }
        if (popped) editScore();
        Kavro::playSound(popped ? kCorrect : kWrong);
        clearInput();
        refreshInput();
        return;
    }
    default: break;
    }
    if (key < 0 || key > 9) return;
    if (digitCount >= kDigitSlots) {
        // Every slot is taken: the digit is refused and the number shown stays.
        Kavro::playSound(kWrong);
        return;
    }
    // With no digits typed, slot 0 already holds the displayed 0 while digitCount is 0, so the
    // first digit replaces that 0 instead of following it.
    digits[digitCount++] = key;
    refreshInput();
    Kavro::playSound(kCalculator);
}

int sceneGame_3::inputValue() const {
    long long value = 0;
    // Typing 4 then 2 gives 4, then 4 * 10 + 2 = 42. Slots from digitCount on hold -1 or the
    // placeholder 0 and must stay out of the sum.
    for (int i = 0; i < digitCount && i < kDigitSlots; ++i) value = value * 10 + digits[i];
    return static_cast<int>(value);  // nine digits fit
}

void sceneGame_3::clearInput() {
    std::fill(std::begin(digits), std::end(digits), -1);
    digits[0] = 0;
    digitCount = 0;
}

void sceneGame_3::refreshInput() {
    std::string text;
    for (int d : digits)
        if (d >= 0) text += Kavro::eChar("%d", d);
    if (inputLabel) inputLabel->setString(text);
}

void sceneGame_3::loop(float) {
    if (!gameRunning) return;
    // The test reads the counter before lowering it, so a countdown of 120 fires on the 120th
    // running frame after the last bubble.
    if (spawnCountdown-- <= 1) createRandomEquation();
}

void sceneGame_3::createRandomEquation() {
    const int op = drawIn(opRange.low, opRange.high);
    int top = 0;
    int bottom = 0;
    int answer = 0;
    switch (op) {
    case 1: {
        top = drawIn(addRange.low, addRange.high);
        bottom = drawIn(addRange.low, addRange.high);
        answer = top + bottom;
        break;
    }
    case 2: {
        // The smaller number is drawn first and the larger from there upward, so the answer is not
        // negative. With a range of 2 to 5, s is 2 to 4 and t is s to 5.
        const int s = drawIn(addRange.low, addRange.high - 1);
        const int t = Kavro::randomKavro(s, static_cast<int>(addRange.high));
        top = t;
        bottom = s;
        answer = t - s;
        break;
    }
    case 3: {
        top = drawIn(mulRange.low, mulRange.high);
        bottom = drawIn(mulRange.low, mulRange.high);
        answer = top * bottom;
        break;
    }
    default: {
        // Drawing the divisor and the quotient first makes the division come out whole: 3 and 4
        // show 12 / 3 with answer 4. mulRange.low stays at 1, which keeps zero out of the divisor.
        const int d = drawIn(mulRange.low, mulRange.high);
        const int q = drawIn(mulRange.low, mulRange.high);
        top = d * q;
        bottom = d;
        answer = q;
        break;
    }
    }

    // created does not count this bubble yet, so the range moves with the 1st, 6th and 11th
    // bubble, after their own numbers are drawn. f is at least e, so the gap between low and high
    // does not shrink and the subtraction draw stays valid.
    if (created % 5 == 0) {
        const int e = Kavro::randomKavro(0, 2);
        const int f = Kavro::randomKavro(e, e + 2);
        addRange.low += static_cast<float>(e);
        addRange.high += static_cast<float>(f);
    }
    // The upper factor rises by 0 or 1 with the 1st, 21st and 41st bubble and so on, up to 12.
    if (created % 20 == 0)
        mulRange.high =
            std::min(static_cast<float>(kMostMulHigh), mulRange.high + static_cast<float>(Kavro::randomKavro(0, 1)));

    if (equation* e = equation::create(this, top, bottom, answer, op)) {
        equations.push_back(e);
        stage->addChild(e, kBubbleZ);
        e->startFall(static_cast<float>(Kavro::randomKavro(66, 424)), fallTime);
    }

    // Takes the interval before it shrinks below: bubbles 1 and 2 are each followed by 120 frames,
    // bubbles 3 and 4 by 119.
    spawnCountdown = spawnInterval;
    ++created;
    // The first twelve bubbles are sums and differences; products and quotients can come from the
    // 13th on.
    if (created == 12) opRange = {1, 4};
    fallTime = std::max(kShortestFall, fallTime - 0.01f);
    if (created % 2 == 0) --spawnInterval;
}

void sceneGame_3::bubbleMissed(equation* bubble) {
    if (missed || gameEnded) {
        // The game is already lost: a later bubble only bursts.
        if (!bubble->solved) bubble->destroyThis();
        return;
    }
    // Set before anything else, so another bubble landing in the same frame takes the branch above
    // and does not schedule a second end.
    missed = true;
    gameRunning = false;
    pauseLocked = true;  // the end is on its way; nothing can set the bubbles falling again
    setKeypadEnabled(false);
    // The missed bubble is left running because destroyThis needs its actions and timers for the
    // fade and burst. The others hang where they are.
    for (const engine::RefPtr<equation>& e : equations)
        if (e.get() != bubble) e->pauseSchedulerAndActions();
    bubble->destroyThis();
    scheduleOnce(
        "timerEnd", [this](float) { timerEnd(); }, kEndDelay);
}

void sceneGame_3::timerEnd() {
    if (gameEnded) return;
    // Each threshold reached is awarded, not just the highest: a score of 4200 sets the first
    // three.
    for (const Tier& t : kTiers)
        if (score >= t.score) setGameAchievement(t.achievement);
    endGame("Oops, you missed a calculation!");
    // 5500 points are worth 6 and the cast drops the fraction, so 4200 works out at 4.58 and gives
    // 4.
    getExp(static_cast<int>(static_cast<float>(score) / 5500.0f * 6.0f));
}

void sceneGame_3::forgetEquation(equation* e) {
    // This gives up the list's reference. timerDestroy holds its own while it calls here, so the
    // bubble outlives the erase; a bubble not in the list changes nothing.
    std::erase_if(equations, [e](const engine::RefPtr<equation>& live) { return live.get() == e; });
}
