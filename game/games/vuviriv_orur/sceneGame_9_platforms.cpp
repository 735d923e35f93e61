// The platforms of the pot-jumping game: rows, their one-way contacts, the bounce and its pressed
// picture, the thorn hit and the super spring.

#include "game/games/vuviriv_orur/sceneGame_9.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/games/vuviriv_orur/VuvirivRules.h"
#include "game/services/Kavro.h"
#include "game/stage/kavroPhysic.h"
#include "game/stage/pomelin.h"

#include <box2d/box2d.h>

#include <algorithm>

using namespace vuvirivRules;

namespace {

constexpr float kPtm = kavro_stage::kPointsPerMetre;
constexpr float kBounceSpeed = 20;  // m/s upwards off a spring
constexpr float kScrollLine = 367;  // landing at or above it scrolls the world
constexpr float kBonusLine = 187;
constexpr int kPlatformZ = 45;

constexpr const char* kSpringSound = "sound/sfxJumpingBaby_1.mp3";
constexpr const char* kSuperSound = "sound/sfxJumpingBaby_2.mp3";
constexpr const char* kThornSound = "sound/sfxJumpingBabyDuri.mp3";

const char* restImage(int kind) {
    switch (kind) {
    case normalSpring: return "game_asset/10_spring1B.png";
    case rotatingTrap: return "game_asset/10_spring2B.png";
    case superSpring: return "game_asset/10_spring3B.png";
    default: return nullptr;
    }
}

const char* pressedImage(int kind) {
    switch (kind) {
    case normalSpring: return "game_asset/10_spring1A.png";
    case rotatingTrap: return "game_asset/10_spring2A.png";
    case superSpring: return "game_asset/10_spring3A.png";
    default: return nullptr;
    }
}

}  // namespace

void sceneGame_9::addPlatform(engine::Vec2 point, int kind) {
    point.y += kRowOffset;
    kavroPhysic* platform = kavroPhysic::create(restImage(kind));
    if (!platform) return;
    platform->setTag(kKindTagBase + kind);
    platformList.push_back(platform);
    gameScreen->addChild(platform, kPlatformZ);
    if (kind == rotatingTrap) {
        // Has to run before the rotation is set further down, which reads the platform's angle.
        platform->startLoop();
        point.y -= kTrapDrop;
    }

    b2BodyDef def;
    // A kinematic body ignores gravity and the pot's impact, so a platform moves just when the
    // scroll shifts it.
    def.type = b2_kinematicBody;
    def.position.Set(point.x / kPtm, point.y / kPtm);
    def.angle = 0;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1;
    b2Body* body = world->CreateBody(&def);

    const engine::Size size = platform->getContentSize();
    b2PolygonShape box;
    // SetAsBox takes half the width and height, in metres.
    box.SetAsBox(size.width / kPtm * 0.5f, size.height / kPtm * 0.5f);
    box.m_radius = 0.01f;
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0;
    // No restitution: the bounce comes from the speed PreSolve sets, so it is equally strong after
    // a short and a long fall.
    fixture.restitution = 0;
    fixture.density = 0;
    fixture.isSensor = false;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    // Contacts report fixtures, so this table is how platformOfContact finds its way back to a
    // platform.
    platformTable.push_back({body, body->CreateFixture(&fixture)});
    ++platformsCreated;

    platform->setB2Body(body);
    platform->setPTMRatio(kPtm);
    platform->setPosition(point);
    // A trap that starts upside down shows it: its thorns point down while it bounces.
    if (kind == rotatingTrap) platform->setRotation(static_cast<float>(platform->angle));
    engine::log("lastPositionPlatform %d", platformsCreated);
    lastPlatform = platform;
}

void sceneGame_9::addRandomPlatform(float y) {
    // The score at this moment sets the share of traps, so rows get harder as the run climbs.
    for (const RowPlatform& p : drawRow(score)) addPlatform({p.x, y}, p.kind);
}

void sceneGame_9::addLastPlatform() {
    // The new row stands one spacing above the last row's line, as the first rows do; the last
    // platform's own y is above its line by its offset.
    if (!lastPlatform) return;
    addRandomPlatform(rowLineOf(lastPlatform->getPositionY(), lastPlatform->getTag()) + kRowSpacing);
}

void sceneGame_9::movePlatform() {
    // A scroll or flight under way keeps its own frame count; a second landing can't restart it.
    if (scrolling) return;
    scrolling = true;
    scrollFrames = kScrollFrames;
}

void sceneGame_9::destroyPlatform(kavroPhysic* platform) {
    if (!platform) return;
    // The erase and removeFromParent below may drop the last other references, so this one keeps
    // the platform alive to the end of the method.
    engine::RefPtr<kavroPhysic> keep(platform);
    if (b2Body* body = platform->getB2Body()) {
        // The table entry goes first, since destroying the body also destroys the fixture it
        // points to. Box2D forbids DestroyBody during a world step, so this must not be called
        // from a contact callback.
        std::erase_if(platformTable, [body](const PlatformEntry& e) { return e.body == body; });
        world->DestroyBody(body);
    }
    std::erase_if(platformList, [platform](const engine::RefPtr<kavroPhysic>& p) { return p.get() == platform; });
    platform->removeFromParent();
}

kavroPhysic* sceneGame_9::platformOfContact(b2Contact* contact, bool& isPlatform) const {
    isPlatform = false;
    const b2Body* platformBody = nullptr;
    for (const PlatformEntry& e : platformTable) {
        if (e.fixture == contact->GetFixtureA() || e.fixture == contact->GetFixtureB()) {
            isPlatform = true;
            platformBody = e.fixture->GetBody();
            break;
        }
    }
    if (!isPlatform) return nullptr;
    for (const auto& platform : platformList) {
        // A pressed or leaving platform gives nullptr with isPlatform still true. PreSolve then
        // lets it hold a falling pot, but without a second bounce, sound or score.
        if (platform->removing || platform->getTag() >= kKindTagBase + kPressedTagOffset) continue;
        if (platform->getB2Body() == platformBody) return platform.get();
    }
    return nullptr;
}

void sceneGame_9::BeginContact(b2Contact*) {}
void sceneGame_9::PostSolve(b2Contact*, const b2ContactImpulse*) {}
void sceneGame_9::EndContact(b2Contact* contact) { contact->SetEnabled(true); }

// Box2D enables a contact again at each update, so the choice to hold the pot or let it pass is
// made anew in every world step.
void sceneGame_9::PreSolve(b2Contact* contact, const b2Manifold*) {
    // After thorns nothing holds or bounces the pot: it falls through with the trap animation.
    if (scrolling || runLost) {
        contact->SetEnabled(false);
        return;
    }
    bool isPlatform = false;
    kavroPhysic* platform = platformOfContact(contact, isPlatform);
    if (!isPlatform) {
        contact->SetEnabled(true);
        return;
    }

    b2Body* body = pot->getB2Body();
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 v = body->GetLinearVelocity();
    const float w = body->GetAngularVelocity();
    const b2Vec2 centre = body->GetWorldCenter();
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
        // The vertical speed of the pot at the contact point. Zero counts as rising, and the first
        // point that moves down decides for the whole contact.
        const float vy = v.y + w * (manifold.points[i].x - centre.x);
        if (vy >= 0) continue;
        contact->SetEnabled(true);
        // landOn comes before the bounce because its answer decides whether there is one: false
        // disables the contact, and the test below then skips both picture and speed.
        if (platform && !landOn(platform)) contact->SetEnabled(false);
        if (platform && contact->IsEnabled()) {
            changeImage(platform);
            if (body->GetType() != b2_staticBody) {
                body->SetLinearVelocity({v.x, kBounceSpeed});
                body->SetAwake(true);
            }
        }
        return;
    }
    contact->SetEnabled(false);  // rising: the pot passes through
}

// Pressed tags don't reach this switch, as platformOfContact filters them out.
bool sceneGame_9::landOn(kavroPhysic* platform) {
    const float y = platform->getPositionY();
    switch (platform->getTag()) {
    case kKindTagBase + normalSpring:
        Kavro::playSound(kSpringSound);
        engine::log("tagsprite 601");
        if (y >= kScrollLine) {
            movePlatform();
        } else if (y >= kBonusLine && firstRowBonus) {
            firstRowBonus = false;
            score += kMetresPerRow;
            showHeight();
        }
        return true;
    case kKindTagBase + rotatingTrap:
        engine::log("trap %d", platform->angle);
        switch (trapFace(platform->angle)) {
        case TrapFace::hurts: hurtByTrap(); return false;
        case TrapFace::bounces:
            Kavro::playSound(kSpringSound);
            // The trap's angle is held while the world scrolls, because scrollStep stops its loop.
            if (y >= kScrollLine) movePlatform();
            return true;
        case TrapFace::letsThrough: return false;
        }
        return false;
    case kKindTagBase + superSpring:
        Kavro::playSound(kSuperSound);
        engine::log("tagsprite 603");
        // Sets the scroll directly, without movePlatform, to get the longer count: 72 frames make
        // 71 shifts of 75 points, 5325 in all. Returning false spares the pot the normal bounce,
        // as scrollStep now sets its height.
        superFlight = true;
        scrolling = true;
        scrollFrames = kFlightFrames;
        petFigure->funcChangeEyes(5);
        petFigure->funcChangeMouth(2);
        return false;
    default: return true;
    }
}

void sceneGame_9::hurtByTrap() {
    Kavro::playSound(kThornSound);
    // Called from within the world step. Clearing gameRunning makes later calls of step return at
    // once, so the actions below move the pot and the pet without the physics; runLost covers the
    // contacts left in the current step.
    gameRunning = false;
    runLost = true;
    petFigure->addFaces(8);
    petFigure->runAction(engine::Sequence::create(engine::MoveBy::create(0.15f, {0, 70}),
                                                  engine::DelayTime::create(0.8f),
                                                  engine::MoveTo::create(0.4f, {petFigure->getPositionX(), -200})));
    // The wait of 1 s after the drop lets the fall be seen before gameOver brings the end. The x
    // is read now, so the pot falls straight down.
    pot->runAction(engine::Sequence::create(engine::MoveBy::create(0.15f, {0, 70}), engine::DelayTime::create(0.8f),
                                            engine::MoveTo::create(0.4f, {pot->getPositionX(), -225.5f}),
                                            engine::DelayTime::create(1.0f),
                                            engine::CallFunc::create([this] { gameOver(); })));
}

void sceneGame_9::changeImage(kavroPhysic* platform) {
    // In this class just endScroll clears the flag, so a trap that bounced the pot keeps its angle
    // until the next scroll is over.
    platform->loopStopped = true;
    platform->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.01f),
        engine::CallFuncN::create([this](engine::Node* n) { changeImage2(static_cast<kavroPhysic*>(n)); }),
        engine::DelayTime::create(0.15f),
        engine::CallFuncN::create([this](engine::Node* n) { restoreImage(static_cast<kavroPhysic*>(n)); })));
}

// Raises the tag by 100 even when no picture fits, so that each press is matched by one restore.
// If two presses overlap, the tag goes 601, 701, 801 and back through 701 to 601, and picture and
// lift change once each way.
void sceneGame_9::changeImage2(kavroPhysic* platform) {
    const int tag = platform->getTag();
    if (const char* image =
            tag > kKindTagBase && tag < kKindTagBase + kPressedTagOffset ? pressedImage(tag - kKindTagBase) : nullptr) {
        platform->initWithFile(image);
        // The stretched picture is taller, so the centre moves up: 208.5 becomes 225.5. rowLineOf
        // takes the same lift off again while the tag is a pressed one.
        platform->setPosition({platform->getPositionX(), platform->getPositionY() + kPressedLift});
    }
    platform->setTag(tag + kPressedTagOffset);
}

void sceneGame_9::restoreImage(kavroPhysic* platform) {
    const int tag = platform->getTag();
    // Tag 702 gives kind 2. A tag still raised twice, such as 801, gives 101, which is no kind, so
    // the picture and position wait for the last restore.
    const int kind = tag - kKindTagBase - kPressedTagOffset;
    if (const char* image = kind >= normalSpring && kind <= superSpring ? restImage(kind) : nullptr) {
        platform->initWithFile(image);
        platform->setPosition({platform->getPositionX(), platform->getPositionY() - kPressedLift});
    }
    platform->setTag(tag - kPressedTagOffset);
}
