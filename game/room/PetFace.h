#pragma once
// The pet's face in the room: it owns the face node and its parts (eyebrows, irises, eye bases,
// sleepy lids, blushes, mouth) and the face's state (the expression shown, the eye and mouth states,
// whether the eyes follow a finger, whether a tickle runs). The room's named face operations
// forward here; care actions ask the face for changes instead of writing its state.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

class HelloWorld;

class PetFace {
public:
    /// The sprites of the face; any of them may be missing when its picture cannot be loaded.
    struct Parts {
        engine::RefPtr<engine::Node> faceNode;
        engine::RefPtr<engine::Sprite> faceSprite;
        engine::RefPtr<engine::Sprite> leftEyebrow, rightEyebrow;
        engine::RefPtr<engine::Sprite> leftEye, rightEye;
        engine::RefPtr<engine::Sprite> leftEyeBase, rightEyeBase;
        engine::RefPtr<engine::Sprite> leftSleepyEye, rightSleepyEye;
        engine::RefPtr<engine::Sprite> leftBlush, rightBlush;
        engine::RefPtr<engine::Sprite> mouth;
    };
    struct State {
        float eyeScale = 1;
        float eyeBaseScale = 1;
        /// The expression type shown (expressPomel), -1 before the first.
        int expression = -1;
        int eyeState = 0;
        int mouthState = 0;
        bool eyesFollowing = false;
        bool tickleActive = false;
    };

    explicit PetFace(HelloWorld& owner) : room(owner) {}
    PetFace(const PetFace&) = delete;
    PetFace& operator=(const PetFace&) = delete;

    /// The face node on the room's stage; its parts come with buildParts.
    void buildNode();
    /// Face, eyebrows, irises, eye bases, blushes and mouth on the face node.
    void buildParts();

    void funcChangeEyes(int type);
    void timerFuncChangeEyes(engine::Node* node);
    void funcSetEye();
    void scheduleFuncChangeEyes(float dt);
    void eyeBlink(engine::Node* node);
    void timerEyeBlink(engine::Node* node);
    void funcChangeMouth(int type);
    void timerFuncChangeMouth(engine::Node* node);
    void expressPomel(int type);
    void ticklePomel(int zone);
    void eyesFollowMouse(engine::Vec2 point);
    static void templateFollowMouse(engine::Sprite* sprite, engine::Vec2 target, float scaleY);
    /// The worn (or tried-on) irises, new, at their resting places; none while the pet sleeps.
    void showWornEyes();

    /// The next eye change draws its eyes whatever the eyes show now.
    void forgetEyeState() { state.eyeState = 9999; }
    /// The finger is gone: blinking may carry on.
    void stopFollowing() { state.eyesFollowing = false; }
    /// Takes type as the expression shown without drawing anything (blinking waits while it is not
    /// the resting 0).
    void setExpression(int type) { state.expression = type; }
    /// Moves both eyebrows up by dy (down for a negative dy).
    void liftEyebrows(float dy);

    const Parts& getParts() const { return parts; }
    const State& getState() const { return state; }

private:
    HelloWorld& room;
    Parts parts;
    State state;
};
