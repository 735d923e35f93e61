#pragma once
// One bubble of Let's Count: a small sum, difference, product or quotient written as two numbers
// over each other with the operator beside them. It falls from the top to the bottom line in the
// game's current fall time; reaching the line is a miss and ends the game. Popping it (the right
// answer was entered) stops the fall, fades it out, bursts it into small bubbles and removes it.

#include "engine/base/Ref.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

class sceneGame_3;

class equation : public engine::Node {
public:
    /// Where bubbles start and where they are missed.
    static constexpr float kStartY = 755;
    static constexpr float kBottomY = 308;

    /// A bubble showing topValue over bottomValue with the operation's sign (1 +, 2 -, 3 x, 4 /).
    static equation* create(sceneGame_3* game, int topValue, int bottomValue, int answer, int operation);
    using engine::Node::init;
    bool init(sceneGame_3* game, int topValue, int bottomValue, int answer, int operation);
    std::string className() const override { return "equation"; }

    /// Starts the fall from (x, kStartY) to (x, kBottomY) over seconds.
    void startFall(float x, float seconds);

    /// Pops the bubble: solved, the fall stops, the parts fade, a burst, then it leaves the game.
    virtual void destroyThis();
    virtual void timerParticle();
    virtual void timerDestroy();
    /// The bubble reached the bottom: the game is lost.
    virtual void callAfterFall();
    virtual void timerEnd();

    bool solved = false;
    int answer = 0;
    int operation = 0;
    engine::RefPtr<engine::Sprite> bubble;
    engine::RefPtr<engine::LabelBMFont> topLabel;
    engine::RefPtr<engine::LabelBMFont> bottomLabel;
    engine::RefPtr<engine::LabelBMFont> opLabel;
    int topValue = 0;
    int bottomValue = 0;
    /// The owning scene; the scene outlives its bubbles.
    sceneGame_3* game = nullptr;

    /// The sign shown for an operation ("" for none).
    static const char* operationSign(int operation);

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    equation() = default;
};
