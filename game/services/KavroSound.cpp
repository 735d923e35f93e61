// Kavro's sound effects and background music: " " or "" names no sound, "isMuted" silences both.

#include "game/services/Kavro.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

namespace {

// Plays effects and music through the audio engine, with the mute setting checked when something
// starts. Effects and music treat it differently: a muted effect is not started, while muted music
// runs at volume zero. The volume, pause and stop calls go straight to the engine and do not look
// at the setting.
engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }

bool namesNoSound(const std::string& name) { return name.empty() || name == " "; }

// Read from the store on every call, so a change counts from the next start.
bool isMuted() { return Kavro::loadBool("isMuted"); }

}  // namespace

unsigned int Kavro::playSound(const std::string& name, bool loop) {
    // 0 tells the caller that nothing was started.
    if (namesNoSound(name) || isMuted()) return 0;
    return audio().playEffect(name, loop);
}

void Kavro::stopSound(unsigned int id) { audio().stopEffect(id); }
void Kavro::stopAllSounds() { audio().stopAllEffects(); }
void Kavro::setSoundVolume(float volume) { audio().setEffectsVolume(volume); }
float Kavro::getSoundVolume() { return audio().getEffectsVolume(); }

void Kavro::playMusic(const std::string& name) {
    // Music already playing is kept even if name differs; call stopMusic first to change the
    // track.
    if (namesNoSound(name) || audio().isBackgroundMusicPlaying()) return;
    engine::log("no music playing");
    audio().playBackgroundMusic(name, true);
    audio().setBackgroundMusicVolume(isMuted() ? 0.0f : kMusicVolume);
}

void Kavro::stopMusic() { audio().stopBackgroundMusic(); }
void Kavro::pauseMusic() { audio().pauseBackgroundMusic(); }
void Kavro::resumeMusic() { audio().resumeBackgroundMusic(); }
bool Kavro::isMusicPlaying() { return audio().isBackgroundMusicPlaying(); }
void Kavro::setMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }
float Kavro::getMusicVolume() { return audio().getBackgroundMusicVolume(); }
