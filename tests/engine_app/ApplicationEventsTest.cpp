/*
 * Feeds hand-built SDL events to Application::handleEvent and checks what comes out at the touch
 * and key delegates, the lifecycle hooks and the director. ProbeApp and Finger both append text
 * lines to the one journal the fixture owns, so a test compares a plain list of lines in order.
 * The director is a shared singleton, so the fixture resets it on both sides of a test and
 * unregisters its finger before the finger is destroyed.
 */
#include "engine/app/Application.h"
#include "engine/director/Director.h"
#include "engine/director/NotificationCenter.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

class ProbeApp : public Application {
public:
    explicit ProbeApp(Lines* journal) : journal_(journal) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { journal_->push_back("background"); }
    void applicationWillEnterForeground() override { journal_->push_back("foreground"); }

private:
    Lines* journal_;
};

struct Finger : TouchDelegate, KeypadDelegate {
    Lines* journal;
    explicit Finger(Lines* j) : journal(j) {}
    // Formats as id@x,y. The casts cut off fractions, so the expected lines hold whole points.
    static std::string at(Touch* t) {
        return std::to_string(t->getID()) + "@" + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
               std::to_string(static_cast<int>(t->getLocation().y));
    }
    // Returning true claims the touch; the move, up and cancel lines in the mouse test all follow
    // a claimed press.
    bool onTouchBegan(Touch* t) override {
        journal->push_back("down " + at(t));
        return true;
    }
    void onTouchMoved(Touch* t) override { journal->push_back("move " + at(t)); }
    void onTouchEnded(Touch* t) override { journal->push_back("up " + at(t)); }
    void onTouchCancelled(Touch* t) override { journal->push_back("cancel " + at(t)); }
    void keyBackClicked() override { journal->push_back("back"); }
};

// The braces zero the event union, so fields not set here read as zero.
SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

// Coordinates are window pixels with y counted from the top, unlike the world points that Finger
// reports.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The motion's button mask stays zero even for a drag, so a move can be told from a hover only by
// the button-down event handled earlier.
SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

class ApplicationEventsTest : public ::testing::Test {
protected:
    // The height matters: touch y is 860 minus the mouse y.
    void SetUp() override {
        director->reset();
        director->setWinSize({480, 860});
    }
    // The dispatchers outlive the fixture, so a finger left registered would dangle. Both removals
    // run even when a test registered with one dispatcher or with neither.
    void TearDown() override {
        director->getTouchDispatcher()->removeDelegate(&finger);
        director->getKeypadDispatcher()->removeDelegate(&finger);
        director->reset();
    }
    // Empties the journal as it returns it, so the next check sees just the lines added since.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    Director* director = Director::getInstance();
    // Declared before app and finger, which keep a pointer to it; members are destroyed in reverse
    // order, so it outlives both.
    Lines journal;
    ProbeApp app{&journal};
    Finger finger{&journal};
};

}  // namespace

// Window y runs down and world y runs up: 60 becomes 860 - 60 = 800, 860 becomes 0 and 1 becomes
// 859. The second press is never released; losing focus must end it with a cancel at its last
// place. Both presses use id 0.
TEST_F(ApplicationEventsTest, TheMouseIsOneFingerInWorldPoints) {
    director->getTouchDispatcher()->addTargetedDelegate(&finger, 0, true);
    app.handleEvent(mouseMotion(5, 5));  // no button: nothing
    app.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 60));
    app.handleEvent(mouseMotion(20, 60));
    app.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 20, 860));
    app.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
    app.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(take(), (Lines{"down 0@10,800", "move 0@20,800", "up 0@20,0", "down 0@1,859", "cancel 0@1,859"}));
}

// Three key events give two lines because the repeat is dropped. A quit with a listener on the
// back key is delivered as "back" and leaves the director running; the second quit in a row ends
// it.
TEST_F(ApplicationEventsTest, EscapeIsTheBackKeyAndClosingTheWindowPressesItThenQuits) {
    director->getKeypadDispatcher()->addDelegate(&finger);
    app.handleEvent(key(SDLK_ESCAPE));
    app.handleEvent(key(SDLK_ESCAPE, true));  // held: one press
    app.handleEvent(key(SDLK_AC_BACK));
    EXPECT_EQ(take(), (Lines{"back", "back"}));
    app.handleEvent(quit());
    EXPECT_EQ(take(), (Lines{"back"}));
    EXPECT_FALSE(director->isEnded());
    app.handleEvent(quit());
    EXPECT_TRUE(director->isEnded());
}

TEST_F(ApplicationEventsTest, ClosingTheWindowWithNobodyOnTheBackKeyQuitsAtOnce) {
    app.handleEvent(quit());
    EXPECT_TRUE(director->isEnded());
}

// The hooks run only on a real change of state: the first restore and the second minimise add
// nothing. ProbeApp's foreground hook merely writes to the journal, so the single notification
// must be posted outside that hook. Constructing app is also what makes it
// Application::getInstance().
TEST_F(ApplicationEventsTest, MinimisingAndRestoringCallTheLifecycleHooksOnce) {
    int posts = 0;
    NotificationCenter::getInstance()->addObserver(this, "event_come_to_foreground", [&] { ++posts; });
    app.handleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));  // not in the background: nothing
    app.handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    app.handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(app.isInBackground());
    app.handleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(take(), (Lines{"background", "foreground"}));
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(app.isInBackground());
    EXPECT_EQ(Application::getInstance(), &app);
}
