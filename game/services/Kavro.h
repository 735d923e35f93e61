#pragma once
// Kavro: the static services every scene uses -- the settings store, sound and music, scene changes,
// text formatting, random numbers, small geometry, stock actions, the screen metrics and the calls
// into the host layer. It hides the engine's singletons behind short calls and adds the game's
// conventions: " " or "" names no sound, the "isMuted" switch, music at volume 0.4, and arrays kept
// in the settings store as "KEY_length" plus "KEY_0", "KEY_1", ...
//
// Everything runs on the main thread. Nothing here flushes the settings store: the caller flushes
// when it needs the data on disk.

#include "engine/base/Geometry.h"

#include <cstddef>
#include <string>

namespace engine {
class Layer;
class Node;
class ParticleSystem;
class Ref;
class Scene;
class Sprite;
}  // namespace engine

class Kavro {
public:
    Kavro() = delete;

    /// Scene transitions by number (changeScene).
    enum eTransitionScene {
        transitionFade = 0,  // fade through black
        transitionFadeTilesDown = 1,
        transitionFadeTilesUp = 2,
        transitionFadeTilesTopRight = 3,
        transitionFadeTilesBottomLeft = 4,
        transitionFlipX = 5,
        transitionFlipY = 6,
        transitionMoveInBottom = 7,  // the new scene comes in from the bottom
        transitionMoveInTop = 8,
        transitionMoveInRight = 9,
        transitionMoveInLeft = 10,
        transitionShrinkGrow = 11,
        transitionPageTurnForward = 12,
        transitionPageTurnBackward = 13,
    };
    static constexpr int kTransitionCount = 14;

    /// Particle presets by number (addParticle).
    enum eParticle {
        particleMeteor = 0,
        particleFireworks = 1,
        particleFire = 2,
        particleSun = 3,
        particleRain = 4,
        particleSnow = 5,
    };
    static constexpr int kParticleCount = 6;

    enum eOrientation {
        orientationPortrait = 0,
        orientationLandscape = 1,
    };

    /// Taken by addParticle and ignored.
    enum eGravity {
        gravityNone = 0,
        gravityDown = 1,
        gravityUp = 2,
    };

    // --- Settings store (missing keys read as false, 0, 0.0 or "") ---------------------------------
    static void save(const std::string& key, bool value);
    static void save(const std::string& key, int value);
    static void save(const std::string& key, float value);
    static void save(const std::string& key, const std::string& value);
    static void save(const std::string& key, const char* value);  // keeps a literal from becoming a bool
    static bool loadBool(const std::string& key);
    static int loadInt(const std::string& key);
    static float loadFloat(const std::string& key);
    static std::string loadString(const std::string& key);

    /// Stores count under "KEY_length" and values[i] under "KEY_i".
    static void save(const std::string& key, const int* values, int count);
    static void save(const std::string& key, const bool* values, int count);
    /// Reads "KEY_length" entries into out, which must have room for the stored count; returns the
    /// count read (0 for a missing or negative length).
    static int loadArrInt(const std::string& key, int* out);
    static int loadArrBool(const std::string& key, bool* out);
    /// The same, reading at most capacity entries whatever the store says.
    static int loadArrInt(const std::string& key, int* out, int capacity);
    static int loadArrBool(const std::string& key, bool* out, int capacity);

    // --- Sound and music ----------------------------------------------------------------------------
    /// Plays an effect unless name is "" or " " or "isMuted" is set; the effect id, or 0 when nothing
    /// was played.
    static unsigned int playSound(const std::string& name, bool loop = false);
    static void stopSound(unsigned int id);
    static void stopAllSounds();
    static void setSoundVolume(float volume);
    static float getSoundVolume();

    /// Starts name as looping background music at volume 0.4 (0 when muted), unless name is "" or
    /// " " or music is already playing (then nothing changes, even for another file).
    static void playMusic(const std::string& name);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    static bool isMusicPlaying();
    static void setMusicVolume(float volume);
    static float getMusicVolume();
    static constexpr float kMusicVolume = 0.4f;

    /// Preloading; nothing for "" or " ".
    static void cacheSound(const std::string& name);
    static void cacheMusic(const std::string& name);
    /// The sprite frames described by plist, on the texture file image.
    static void cachePlist(const std::string& image, const std::string& plist);
    static void cacheImage(const std::string& image);

    // --- Scene changes (the running scene is replaced, never pushed; effects are stopped first) -----
    static void changeScene(engine::Scene* scene);
    /// Through transition (0..13) lasting seconds; any other transition leaves the running scene.
    static void changeScene(engine::Scene* scene, int transition, float seconds);
    /// The same lasting 2 s.
    static void changeScene(engine::Scene* scene, int transition);

    // --- Particles ----------------------------------------------------------------------------------
    /// A preset particle system (eParticle) with the texture image at (x, y), added to layer; the
    /// caller owns one extra reference to it. nullptr for a type outside 0..5.
    static engine::ParticleSystem* addParticle(engine::Node* layer, int type, const std::string& image, float x,
                                               float y, int gravity);
    static engine::ParticleSystem* addParticle(engine::Node* layer, int type, const std::string& image, float x,
                                               float y);
    static engine::ParticleSystem* addParticle(engine::Node* layer, int type, const std::string& image);

    // --- Screen metrics (W, H: the window in points; design 320 x 480, or 480 x 320 landscape) ------
    static float eWidth();
    static float eHeight();
    static engine::Size getDesignSize(int orientation);
    static float getSceneScale(int orientation);
    static engine::Size getScreenSisa(int orientation);
    static engine::Size getScreenSize(int orientation);
    static engine::Vec2 getMinimalPoint(int orientation);

    // --- Formatting ---------------------------------------------------------------------------------
    /// The most characters eChar returns; a longer result is cut at this length.
    static constexpr std::size_t kECharLimit = 16387;
    /// printf-style formatting into one shared buffer: valid until the next eChar call.
    static const char* eChar(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string convertInt(int n);
    /// "," between every group of three characters from the right ("1234567" -> "1,234,567").
    static std::string moneyFormat(const std::string& text);
    /// Upper-cases the first character and every character after a blank.
    static std::string firstLetterCapital(const std::string& text);

    // --- Random numbers (lrand48) -------------------------------------------------------------------
    /// An integer in a..b, both ends included.
    static int randomKavro(int a, int b);
    /// randomKavro over a and b in steps of 1/10000.
    static float randomFloat(float a, float b);
    /// 500 swaps of two positions drawn independently.
    static void shuffleArray(int* values, int n);
    static void randArray(int* values, int n);
    static void randArray(const char** texts, int n);

    // --- Geometry and small maths -------------------------------------------------------------------
    static float distanceTwoPoints(engine::Vec2 p, engine::Vec2 q);
    static float diffTwoPoint(engine::Vec2 p, engine::Vec2 q);
    static float distanceTwoPointsX(engine::Vec2 p, engine::Vec2 q);
    static float distanceTwoPointsY(engine::Vec2 p, engine::Vec2 q);
    static int eplus(int x);
    static float eplus(float x);
    static int eminus(int x);
    static float eminus(float x);

    // --- Stock actions and input --------------------------------------------------------------------
    /// For ever: scale to 1.2 over 0.3 s (ease out, rate 2), back to 1.0 over 0.6 s (ease in, rate 2).
    static void bounceSprite(engine::Node* sprite);
    /// Opacity 0, then a fade to 255 over seconds (sprites, bitmap-font labels, label menu items).
    static void actionFadeIn(engine::Node* node, float seconds);
    static void setIsTouchEnabled(engine::Layer* layer);
    static void setIsKeypadEnabled(engine::Layer* layer);

    // --- Other members ------------------------------------------------------------------------------
    /// Stores a copy of text; eState() returns it, or nullptr before the first eState(text).
    static void eState(const char* text);
    static const char* eState();
    /// When false the caching functions keep only the file name after the last "/".
    static void setFolder(bool flag);
    static bool getFolder();
    static engine::Sprite* toSprite(engine::Ref* object);
    static engine::Node* toNode(engine::Ref* object);
    static int getSceneCurrent() { return 0; }
    static void allPause();
    static void allResume();
    /// Logs "call java" and asks the host for "openAppbrain".
    static void eShutdown();
    /// The host's minute count ("getCurrentMinute"), or -1 when the host has none.
    static int getTimeNow();

    // --- Host layer: static methods of "com/kavro/pomelin/Pomelin", by name and descriptor ---------
    /// "()V"; a missing method does nothing.
    static void callJava(const char* name);
    /// "(Ljava/lang/String;)V"; a missing method does nothing.
    static void callJavaString(const char* name, const char* text);
    /// "()I"; -1 when the method is missing.
    static int getJavaInt(const char* name);
    /// "(Ljava/lang/String;)Ljava/lang/String;"; "" when the method is missing.
    static std::string getJavaString(const char* name, const char* text);
};
