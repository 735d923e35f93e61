// Makes the sounds of caring for the pet in its room:
//   sound/sfxBabyNongolLove.mp3, sfxTidur (looped snoring), sfxSparkleMandi, sfxShower (looped),
//   sfxSabun (looped scrubbing), sfxLampu, sfxHungry, sfxRecover, sfxHungerPotion, sfxMinum3kali,
//   and the pet's voice: eps17_2 and eps3_3 (giggles), eps3_6 (a happy coo), eps3_5 (a curious
//   "ooh?"), eps3_8 (a refusing "uh-uh") (all "sound/<name>.mp3").

#include "core/Registry.h"
#include "sound/EffectKit.h"
#include "sound/Envelope.h"
#include "sound/Filters.h"
#include "sound/Noise.h"
#include "sound/SoundAsset.h"
#include "sound/Voice.h"

#include <cmath>

namespace {

using namespace sound;

constexpr double kBaby = 1.35;  // the pet's small throat lifts the vowels

Syllable babySyllable(double seconds, double from, double to, Vowel a, Vowel b, std::uint64_t seed) {
    Syllable s;
    s.seconds = seconds;
    s.pitchFrom = from;
    s.pitchTo = to;
    s.from = a;
    s.to = b;
    s.formantScale = kBaby;
    s.breath = 0.15;
    s.seed = seed;
    return s;
}

Signal babyNongolLove() {
    Signal out = chime({76, 80, 83, 88}, 0.07, 0.5, 2.0, 1.2);
    mixAt(out, blip(Wave::sine, 500, 1100, 0.25), 0, 0.4);
    mixAt(out, sparkle(0.9, 9, 94, 106, 31), 0.15, 0.35);
    return out;
}

Signal snore() {
    // Breathe in with a rattle, then out with a soft whistle; two breaths in a 4 s loop, the beat
    // of the sleeping pet's swinging limbs.
    Signal out = silence(4.0);
    for (int breath = 0; breath < 2; ++breath) {
        const double at = 0.05 + breath * 2.0;
        Tone rattle{Wave::saw, 0.8, 70, 85};
        Signal in = tone(rattle);
        Signal air = whiteNoise(0.8, 32 + breath);
        for (size_t i = 0; i < in.size(); ++i) in[i] = in[i] * 0.6f + air[i] * 0.5f;
        filter(in, Pass::low, 600);
        // The rattle: the soft palate flutters about 30 times a second.
        for (size_t i = 0; i < in.size(); ++i) {
            in[i] *= static_cast<float>(0.6 + 0.4 * std::sin(2 * kPi * 30 * i / kSampleRate));
        }
        shapeAttackRelease(in, 0.3, 0.3);
        mixAt(out, in, at);
        Signal exhale = whoosh(0.6, 900, 500, 34 + breath);
        mixAt(exhale, blip(Wave::sine, 620, 540, 0.5), 0.05, 0.08);
        mixAt(out, exhale, at + 0.85, 0.7);
    }
    return out;
}

Signal sparkleBath() {
    Signal out = sparkle(1.0, 14, 90, 108, 35);
    mixAt(out, chime({88, 91, 95}, 0.08, 0.6, 4.0, 1.0), 0.05, 0.5);
    return out;
}

Signal shower() {
    // A steady spray: broad hiss with a little bubbling of drops, joined end to start.
    const double length = 2.0, overlap = 0.25;
    Signal spray = whiteNoise(length + overlap, 36);
    filter(spray, Pass::high, 700);
    filter(spray, Pass::low, 6500);
    NoiseSource drops(37);
    for (int i = 0; i < 40; ++i) {
        const double at = drops.unit() * (length + overlap - 0.05);
        mixAt(spray, blip(Wave::sine, 1500 + 2500 * drops.unit(), 0, 0.03, 0.01), at, 0.25);
    }
    return closeLoop(spray, overlap);
}

Signal soap() {
    // Scrubbing: rubbing strokes twice a second with the squeak of foam, joined end to start.
    const double length = 2.0, overlap = 0.25;
    Signal rub = whiteNoise(length + overlap, 38);
    filter(rub, Pass::band, 2200, 0.8);
    for (size_t i = 0; i < rub.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        rub[i] *= static_cast<float>(0.35 + 0.65 * std::pow(std::sin(2 * kPi * 2.0 * t), 2));
    }
    NoiseSource bubbles(39);
    for (int i = 0; i < 18; ++i) {
        const double at = bubbles.unit() * (length + overlap - 0.1);
        const double pitch = 700 + 900 * bubbles.unit();
        mixAt(rub, blip(Wave::sine, pitch, pitch * 1.8, 0.05, 0.015), at, 0.5);
    }
    Tone squeak{Wave::sine, 0.12, 2400, 2900};
    squeak.vibratoHz = 30;
    squeak.vibratoDepth = 0.6;
    Signal s = tone(squeak);
    shapeAttackRelease(s, 0.02, 0.05);
    mixAt(rub, s, 0.4, 0.25);
    mixAt(rub, s, 1.4, 0.2);
    return closeLoop(rub, overlap);
}

Signal lampSwitch() {
    Signal out = tick(3500, 0.02, 40);
    mixAt(out, tick(1400, 0.05, 41), 0.015, 0.9);
    mixAt(out, thump(300, 200, 0.05, 42), 0.015, 0.4);
    return out;
}

Signal hungry() {
    // A rumbling tummy: a low wobbling growl that gurgles up at the end.
    Tone growl{Wave::saw, 1.1, 75, 95};
    growl.vibratoHz = 9;
    growl.vibratoDepth = 1.5;
    Signal out = tone(growl);
    filterSweep(out, Pass::low, 250, 500, 2.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out[i] *= static_cast<float>(0.5 + 0.5 * std::sin(2 * kPi * 3.5 * t + 1.0));
    }
    shapeAttackRelease(out, 0.15, 0.3);
    for (int i = 0; i < 3; ++i) mixAt(out, blip(Wave::sine, 220 + 60 * i, 420 + 80 * i, 0.08), 0.8 + i * 0.09, 0.5);
    return out;
}

Signal recover() {
    // Healing: a rising shimmer over a warm chord.
    Signal out;
    for (double note : {60.0, 64.0, 67.0}) {
        Tone pad{Wave::triangle, 1.0, midiFrequency(note)};
        pad.vibratoHz = 5;
        pad.vibratoDepth = 0.08;
        Signal s = tone(pad);
        shapeAttackRelease(s, 0.15, 0.5);
        mixAt(out, s, 0, 0.3);
    }
    mixAt(out, chime({72, 76, 79, 84, 88, 91}, 0.09, 0.5, 2.0, 1.0), 0.05, 0.7);
    mixAt(out, sparkle(1.0, 10, 96, 108, 43), 0.3, 0.3);
    return out;
}

Signal gulp(double pitch, std::uint64_t seed) {
    Signal out = blip(Wave::sine, pitch, pitch * 0.55, 0.11, 0.04);
    Signal wet = whiteNoise(0.08, seed);
    filter(wet, Pass::band, pitch * 3, 3.0);
    shapeStrike(wet, 0.002, 0.02);
    mixAt(out, wet, 0.01, 0.4);
    return out;
}

Signal hungerPotion() {
    Signal out = gulp(340, 44);
    NoiseSource bubbles(45);
    for (int i = 0; i < 8; ++i) {
        const double pitch = 500 + 700 * bubbles.unit();
        mixAt(out, blip(Wave::sine, pitch, pitch * 1.7, 0.06, 0.02), 0.18 + i * 0.06, 0.5);
    }
    mixAt(out, chime({79, 84}, 0.1, 0.4), 0.6, 0.5);
    return out;
}

Signal drinkThreeTimes() {
    Signal out;
    for (int i = 0; i < 3; ++i) mixAt(out, gulp(320 + 25 * i, 46 + i), i * 0.33);
    Signal sigh = voice(babySyllable(0.3, 420, 330, Vowel::a, Vowel::a, 49));
    mixAt(out, sigh, 1.05, 0.6);
    return out;
}

Signal giggle(int count, double pitch, std::uint64_t seed) {
    // "he-he-he": short voiced bursts, each a little lower.
    Signal out;
    for (int i = 0; i < count; ++i) {
        Syllable s = babySyllable(0.11, pitch * (1.0 - 0.04 * i), pitch * (0.92 - 0.04 * i), Vowel::e, Vowel::i,
                                  seed + static_cast<std::uint64_t>(i));
        s.breath = 0.35;
        s.attack = 0.01;
        s.release = 0.04;
        mixAt(out, voice(s), i * 0.14);
    }
    return out;
}

Signal happyCoo() {
    Syllable s = babySyllable(0.5, 380, 560, Vowel::o, Vowel::a, 50);
    s.vibratoHz = 7;
    s.vibratoDepth = 0.5;
    Signal out = voice(s);
    mixAt(out, voice(babySyllable(0.3, 560, 480, Vowel::a, Vowel::e, 51)), 0.45);
    return out;
}

Signal curiousOoh() {
    Syllable s = babySyllable(0.45, 330, 520, Vowel::u, Vowel::o, 52);
    s.release = 0.12;
    return voice(s);
}

Signal refuse() {
    // "uh-uh": two firm syllables, the second lower.
    Signal out = voice(babySyllable(0.18, 420, 400, Vowel::a, Vowel::a, 53));
    Syllable second = babySyllable(0.3, 360, 300, Vowel::a, Vowel::o, 54);
    second.release = 0.1;
    mixAt(out, voice(second), 0.24);
    return out;
}

}  // namespace

ASSETGEN_MODULE(sound_care) {
    //       path                             kind          recipe
    addSound("sound/sfxBabyNongolLove.mp3", Kind::effect, babyNongolLove);
    addSound("sound/sfxTidur.mp3", Kind::loop, snore);
    addSound("sound/sfxSparkleMandi.mp3", Kind::effect, sparkleBath);
    addSound("sound/sfxShower.mp3", Kind::loop, shower);
    addSound("sound/sfxSabun.mp3", Kind::loop, soap);
    addSound("sound/sfxLampu.mp3", Kind::effect, lampSwitch);
    addSound("sound/sfxHungry.mp3", Kind::effect, hungry);
    addSound("sound/sfxRecover.mp3", Kind::effect, recover);
    addSound("sound/sfxHungerPotion.mp3", Kind::effect, hungerPotion);
    addSound("sound/sfxMinum3kali.mp3", Kind::effect, drinkThreeTimes);
    addSound("sound/eps17_2.mp3", Kind::effect, [] { return giggle(4, 520, 60); });
    addSound("sound/eps3_3.mp3", Kind::effect, [] { return giggle(3, 600, 70); });
    addSound("sound/eps3_6.mp3", Kind::effect, happyCoo);
    addSound("sound/eps3_5.mp3", Kind::effect, curiousOoh);
    addSound("sound/eps3_8.mp3", Kind::effect, refuse);
}
