#pragma once
// Vuviriv Orur: the pet rides a pot that bounces up rows of one-way spring platforms. A finger on
// the left or right half pushes the pot sideways; it wraps around at the edges. Landing high on the
// screen scrolls the world down a row and adds 10 m; rotating traps hurt when their thorns are up,
// bounce when turned over and let the pot through while turning; a super spring carries the pot on
// a long automatic flight. The run ends when the pot falls below the screen or lands on thorns.
//
// The platforms are kinematic bodies; every contact goes through PreSolve, which lets the pot pass
// while it rises and bounces it when it falls. A lost run is lost once: after the first thorn hit or
// fall no contact acts, nothing scores, and the tiers and experience are paid once.

#include "game/stage/kavro_stage.h"

#include <vector>

class b2Body;
class b2Fixture;
class kavroPhysic;
class pomelin;

namespace engine {
class LabelBMFont;
class Scene;
class Touch;
}  // namespace engine

class sceneGame_9 : public kavro_stage {
public:
    static engine::Scene* scene();
    static sceneGame_9* create();
    std::string className() const override { return "sceneGame_9"; }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    /// A platform of the kind (1 spring, 2 trap, 3 super spring) on the row line through point.
    void addPlatform(engine::Vec2 point, int kind);
    /// A new row of platforms on the row line y.
    void addRandomPlatform(float y);
    /// A new row one row spacing above the last row.
    void addLastPlatform();
    /// Starts a normal scroll unless one runs.
    void movePlatform();
    void destroyPlatform(kavroPhysic* platform);
    void callCloud(engine::Node* cloud);

    virtual void changeImage(kavroPhysic* platform);
    virtual void changeImage2(kavroPhysic* platform);
    virtual void restoreImage(kavroPhysic* platform);
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    virtual void gameOver();
    virtual void trySubmitAchievement();

    /// One frame of play (the world step, the push, the scroll, the wrap).
    void step(float dt);

    struct PlatformEntry {
        b2Body* body;
        b2Fixture* fixture;
    };

    engine::RefPtr<kavroPhysic> pot;
    engine::RefPtr<pomelin> petFigure;
    std::vector<engine::RefPtr<kavroPhysic>> platformList;
    /// Body and fixture of every live platform, in creation order.
    std::vector<PlatformEntry> platformTable;
    /// How many platforms the run has created.
    int platformsCreated = 0;
    engine::RefPtr<kavroPhysic> lastPlatform;
    int moveDir = 0;
    int frameCount = 0;
    bool scrolling = false;
    bool superFlight = false;
    int scrollFrames = 0;
    bool firstRowBonus = true;
    engine::RefPtr<engine::LabelBMFont> heightLabel;
    engine::RefPtr<engine::LabelBMFont> heightShadow;
    /// The run is lost (thorns or a fall): nothing acts or scores any more.
    bool runLost = false;

    static constexpr int kFlightFrames = 72;
    static constexpr int kScrollFrames = 12;

protected:
    sceneGame_9() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    /// The platform of the contact (live, not pressed), or nullptr; isPlatform tells whether a
    /// fixture of the contact belongs to a platform at all.
    kavroPhysic* platformOfContact(b2Contact* contact, bool& isPlatform) const;
    /// Acts on a pot falling onto the platform; false when the contact must not hold the pot.
    bool landOn(kavroPhysic* platform);
    void hurtByTrap();
    void scrollStep();
    void endScroll();
    void addHeight();
    void showHeight();
    void wrapPot();
    /// Stops or restarts what moves under gameScreen (platforms, clouds, the pet) with the pause
    /// screen, so nothing turns behind it.
    void followPauseScreen();
    void fallOut();
};
