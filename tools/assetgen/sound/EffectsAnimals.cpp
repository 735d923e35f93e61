// Makes the farm animals' calls: sound/sfxBabi.mp3 (a pig's oink), sound/sfxAyam.mp3 (a hen's
// clucking) and sound/sfxAnjing.mp3 (a dog's bark).

#include "core/Registry.h"
#include "sound/Envelope.h"
#include "sound/Filters.h"
#include "sound/Noise.h"
#include "sound/SoundAsset.h"
#include "sound/Voice.h"

namespace {

using namespace sound;

Signal oink(double pitch, std::uint64_t seed) {
    // Nasal and grunting: a buzzy voice through a narrow nose resonance, pitch dropping.
    Syllable s;
    s.seconds = 0.22;
    s.pitchFrom = pitch;
    s.pitchTo = pitch * 0.7;
    s.from = Vowel::o;
    s.to = Vowel::u;
    s.formantScale = 1.1;
    s.breath = 0.25;
    s.vibratoHz = 35;  // the rattle of a snort
    s.vibratoDepth = 1.2;
    s.attack = 0.01;
    s.release = 0.05;
    s.seed = seed;
    Signal out = voice(s);
    // The filter works in place, so the nose resonance is made on a copy and laid over the full
    // voice, which stays audible beneath it.
    Signal nose = out;
    filter(nose, Pass::band, 1100, 4.0);
    mixAt(out, nose, 0, 1.2);
    return out;
}

Signal pig() {
    Signal out = oink(210, 91);
    // The first oink is set to 0.22 s, so starting at 0.3 s leaves a short breath before the lower
    // second one.
    mixAt(out, oink(190, 92), 0.3);
    return out;
}

Signal cluck(double pitch, double seconds, std::uint64_t seed) {
    Syllable s;
    s.seconds = seconds;
    s.pitchFrom = pitch;
    s.pitchTo = pitch * 1.15;
    s.from = Vowel::a;
    s.to = Vowel::o;
    s.formantScale = 1.6;
    s.breath = 0.3;
    s.attack = 0.005;
    // The release scales with the length, so the shorter clucks keep the same outline.
    s.release = seconds * 0.5;
    s.seed = seed;
    return voice(s);
}

Signal hen() {
    // "bok, bok, ba-gawk!"
    Signal out = cluck(520, 0.08, 93);
    mixAt(out, cluck(540, 0.08, 94), 0.2);
    mixAt(out, cluck(500, 0.07, 95), 0.42);
    Syllable gawk;
    gawk.seconds = 0.3;
    gawk.pitchFrom = 650;
    gawk.pitchTo = 900;
    gawk.from = Vowel::a;
    gawk.to = Vowel::a;
    gawk.formantScale = 1.6;
    gawk.breath = 0.35;
    gawk.release = 0.12;
    gawk.seed = 96;
    // The third cluck starts at 0.42 s and is set to 0.07 s, so the gawk follows about 0.03 s
    // later and sounds joined to it.
    mixAt(out, voice(gawk), 0.52);
    return out;
}

Signal bark(double pitch, std::uint64_t seed) {
    Syllable s;
    s.seconds = 0.2;
    s.pitchFrom = pitch * 1.3;
    s.pitchTo = pitch * 0.8;
    s.from = Vowel::a;
    s.to = Vowel::u;
    s.formantScale = 0.95;
    s.breath = 0.45;
    s.attack = 0.004;
    s.release = 0.1;
    s.seed = seed;
    Signal out = voice(s);
    // A brief noise burst gives the bark its hard onset. It takes seed + 1, so each bark uses up
    // two seeds.
    Signal burst = whiteNoise(0.04, seed + 1);
    filter(burst, Pass::band, 1200, 1.0);
    shapeStrike(burst, 0.001, 0.01);
    mixAt(out, burst, 0, 0.6);
    return out;
}

Signal dog() {
    Signal out = bark(330, 97);
    // Seed 99 skips 98, which the first bark's burst already uses. The second bark is pitched a
    // little higher so that it is not a plain repeat.
    mixAt(out, bark(360, 99), 0.28);
    return out;
}

}  // namespace

// Registers the functions themselves as recipes, not finished signals, so each must work without
// arguments; pitches and seeds are therefore fixed inside them.
ASSETGEN_MODULE(sound_animals) {
    //       path                     kind          recipe
    addSound("sound/sfxBabi.mp3", Kind::effect, pig);
    addSound("sound/sfxAyam.mp3", Kind::effect, hen);
    addSound("sound/sfxAnjing.mp3", Kind::effect, dog);
}
