#pragma once
// The first-run tutorial: it walks a new player through feeding, washing (soap, then shower),
// medicine and the games page with speech bubbles, an OK button and a pointing hand, and refuses
// every touch that is not the one the hand points at.
//
// Progress in this visit of the room is the stage (0..11, 0 when the room scene is made); overall
// progress is the record's tutorialStep: 0 running, 1 finished and not yet congratulated, 2 done.
// A room scene made while tutorialStep is 0 starts again at stage 0 with its set-up. The room tells
// the tutorial about every action it waits for (continueTutorial); one second later the tutorial
// looks at where the player is and moves on.
//
// Stages: 0 welcome (OK) -> 1 drink the milk -> 2 left arrow to the bathroom -> 3 scrub with the
// soap -> 4 rinse with the shower -> 5 clean (OK) -> 6 right arrow to the medic room -> 7 the
// potion -> 8 bored (OK) -> 9 right arrow to the family room -> 10 the games button -> 11 a game.

#include "engine/base/Ref.h"

namespace engine {
class MenuItem;
class Node;
class Ref;
class Sprite;
}  // namespace engine

class HelloWorld;

class Tutorial {
public:
    static constexpr int kDimTag = 796;
    static constexpr int kOkTag = 797;
    static constexpr int kBubbleMenuTag = 798;
    static constexpr int kLastStage = 11;

    explicit Tutorial(HelloWorld& owner);
    ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    /// At scene entry and after each bubble closes: the bubble of the stage with its set-up.
    void start();
    void show(const char* text);
    /// The OK button of a bubble.
    void ok(engine::Ref* sender);
    /// The closing bubble is gone: the next stage begins.
    void okDone(engine::Node* node);
    /// The room did something the tutorial may wait for; it looks again one second later.
    void continueLater();
    void continueTimered(float dt);
    /// The touch gate: whether a touch on this element (nullptr: on none) may go on.
    bool allows(engine::Sprite* element) const;
    /// The hand bobs towards what it points at, forever.
    void animateHand(engine::Node* hand);

    int getStage() const { return stage; }
    engine::Node* getBubble() const { return bubble.get(); }
    engine::Sprite* getHand() const { return hand.get(); }

private:
    /// The bubble shrinks away downwards, then okDone.
    void closeBubble();
    /// The hand fades out sliding down, and is gone.
    void removeHand();
    void addHand(float x, float y, bool mirrored);
    /// The hand glides to its next target and bobs there.
    void moveHand(float x, float y);
    /// The dimming layer fades out and is gone.
    void undim(float seconds);
    /// The record changes and the bubble text of the stage; nullptr for stages without a bubble.
    const char* setUpStage();
    int step() const;

    HelloWorld& room;
    int stage = 0;
    engine::RefPtr<engine::Node> bubble;
    engine::RefPtr<engine::Sprite> hand;
};
