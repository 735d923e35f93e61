#pragma once
// The pet figure of the mini-games: Pomelin dressed in what the record says it wears, with a face
// that blinks on its own, looks in five directions, pulls a random two-second expression and swings
// its hands and feet. The origin is between the feet; body parts hang under the figure, face parts
// under head. Every picture of the outfit comes from qwerty's resolvers; everything time-driven runs
// on the figure's own actions and scheduled calls, so it stops with the figure.

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <string>

class pomelin : public engine::Node {
public:
    /// A new figure with its face, owned by the release pool until a parent takes it.
    static pomelin* createPomelin();

    bool init() override;
    std::string className() const override { return "pomelin"; }

    /// Adds one outfit part: 0 hair (and its extension), 1 clothes, 2 pants, 3 left hand, 4 right
    /// hand, 5 left shoe, 6 right shoe, 7 hat, 8 glasses, 10 top, 11 shirt. Other numbers, and
    /// parts the resolver has nothing for, add nothing.
    virtual void addParts(int part);
    /// Mouth 1 normal, 2..8 the picture of that number, 9 with the second eyebrows; others nothing.
    virtual void funcChangeMouth(int state);
    /// End of the mouth's closing animation: the picture and eyebrows of mouthState.
    virtual void timerFuncChangeMouth();
    /// Eyes 1 worn, 2 4 5 7 both eyes that picture, 3 right-eye wink; others change no picture.
    virtual void funcChangeEyes(int state);
    /// End of the eyes' closing animation: the pictures of eyeState.
    virtual void timerFuncChangeEyes();
    /// Back to the normal face at the end of an expression.
    virtual void scheduleFuncChangeEyes(float dt);
    /// Anchor (0.5, 0), the right ones mirrored and y scale 1 for both eyes and both eye bases.
    virtual void funcSetEye();
    /// Endless swings of t seconds a stroke for both hands and both shoes (parts 3..6 first).
    virtual void animatePomelin(float t);

    /// Kind 1: random eyes and mouth, back to normal 2 s later. Any kind recentres the eyes.
    void makeExpression(int kind);
    /// Looks that way (0 ahead, 1 left, 2 right, 3 up, 4 down, 5 up-right) unless it already does.
    void lookWay(int direction);
    void privateLookWay(int direction);
    /// The overlay "face/ex-%d.png" over the face, once.
    void addFaces(int n);
    void removeFaces();
    /// A sprite of the file at (x, y) in target at z (truncated to an integer); nullptr when the
    /// file cannot be loaded.
    engine::Sprite* addSpriteTarget(engine::Node* target, const std::string& file, float x, float y, float z);

    engine::RefPtr<engine::Node> head;
    engine::RefPtr<engine::Sprite> eyeBaseLeft, eyeBaseRight;
    engine::RefPtr<engine::Sprite> eyeLeft, eyeRight;
    engine::RefPtr<engine::Sprite> mouth;
    engine::RefPtr<engine::Sprite> browLeft, browRight;
    engine::RefPtr<engine::Node> shoeLeft, shoeRight, handLeft, handRight;
    int lookDirection = 0;
    int mouthState = 0;
    int eyeState = 1;

    // Tags the games and tests may look for.
    static constexpr int kFaceOverlayTag = 87;
    static constexpr int kLeftEyeLookTag = 125;
    static constexpr int kRightEyeLookTag = 124;

protected:
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
    pomelin() = default;

private:
    /// One blink now (in the normal eye state), the next one 4..9 s later, for the figure's life.
    void eyeBlink();
    /// Opens the eyes after a blink.
    void timerEyeBlink();
    /// Worn eyes from the resolver at their resting place in head.
    void addWornEyes();
    /// Eyes and eye bases, for the loops that treat all four alike.
    engine::Sprite* eyeSprite(int i) const;
};
