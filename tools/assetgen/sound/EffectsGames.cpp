// Makes the sounds of the mini-games:
//   sound/sfxCorrect.mp3, sfxCorrect2, sfxCorrect3, sfxWrong, sfxWrongPacifier, sfxGlassPacifier,
//   sfxFlop, sfxCalculator, sfxDelete, sfxSlidePuzzle, sfxSlidePuzzleMenang, sfxSlideGame, sfxHit,
//   sfxOtwHit, sfxJumpingBaby_1, sfxJumpingBaby_2, sfxJumpingBabyDuri, sfxBabyJumpingJatuh,
//   sfxBrake, sfxGorilla, sfxGorillaWrong, sfxMovePillow (all "sound/<name>.mp3").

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

// The two notes are seven semitones apart, a perfect fifth.
Signal correct() { return chime({84, 91}, 0.09, 0.45, 2.0, 1.4); }

Signal correct2() {
    // Seven semitones separate the two beeps, and the second enters at 0.07 s, so it overlaps the
    // last 10 ms of the first.
    Signal out = blip(Wave::square, midiFrequency(81), 0, 0.08, 0.04);
    mixAt(out, blip(Wave::square, midiFrequency(88), 0, 0.25, 0.1), 0.07);
    // The low-pass works in place on what is already in out. It must run before the sparkle is
    // mixed in, or the sparkle would lose its highs too.
    filter(out, Pass::low, 5000);
    mixAt(out, sparkle(0.4, 4, 98, 105, 61), 0.05, 0.3);
    return out;
}

Signal correct3() {
    // Four rising notes from 79 to 91 span exactly one octave.
    Signal out = chime({79, 83, 86, 91}, 0.06, 0.4, 2.0, 1.2);
    mixAt(out, blip(Wave::sine, 600, 1400, 0.12), 0, 0.3);
    return out;
}

Signal wrong() {
    // A buzzer: two low, rough tones.
    Signal out;
    // Each pass pairs a saw with a square 7 Hz higher: 150 with 157 Hz, then 130 with 137 Hz. The
    // fundamentals beat about seven times a second, which gives the roughness. The tones start at
    // 0 and 0.2 s and last 0.18 s, leaving a 20 ms gap between them.
    for (int i = 0; i < 2; ++i) {
        Tone buzz{Wave::saw, 0.18, 150 - 20.0 * i};
        Signal s = tone(buzz);
        Tone rough{Wave::square, 0.18, 157 - 20.0 * i};
        mixAt(s, tone(rough), 0, 0.5);
        filter(s, Pass::low, 1600);
        // Shaping after the filter lets the fade act on the filtered result, so each tone still
        // ends at silence.
        shapeAttackRelease(s, 0.01, 0.05);
        mixAt(out, s, i * 0.2);
    }
    return out;
}

Signal wrongPacifier() {
    // A rubbery "bwomp": a falling, wobbling tone.
    Tone bwomp{Wave::triangle, 0.35, 330, 140};
    // At 14 Hz the wobble makes about five swings within the 0.35 s tone.
    bwomp.vibratoHz = 14;
    bwomp.vibratoDepth = 0.8;
    Signal out = tone(bwomp);
    shapeAttackRelease(out, 0.01, 0.15);
    mixAt(out, thump(160, 70, 0.15, 62), 0, 0.4);
    return out;
}

Signal glassPacifier() {
    // Glass clinks: bright, slightly out-of-tune partials ringing away.
    Signal out = bell(2350, 0.7, 2.76, 0.8, 0.18);
    mixAt(out, bell(3710, 0.5, 1.41, 0.5, 0.12), 0, 0.5);
    // The second clink, at 0.12 s, is pitched 50 Hz above the first and ends at 0.62 s, while the
    // first is still ringing out its 0.7 s.
    mixAt(out, bell(2400, 0.5, 2.76, 0.6, 0.12), 0.12, 0.6);
    mixAt(out, tick(6000, 0.01, 63), 0, 0.4);
    return out;
}

Signal flop() {
    // A card flipping over: a paper flick and a soft landing.
    Signal out = whoosh(0.12, 1500, 4500, 64);
    // The landing starts 40 ms before the flick ends, so the two run together as one movement.
    mixAt(out, thump(220, 110, 0.1, 65), 0.08, 0.7);
    return out;
}

Signal calculatorKey() {
    Signal out = blip(Wave::square, 1320, 0, 0.07, 0.05);
    // Only the beep is dulled here; the tick joins afterwards and keeps its edge.
    filter(out, Pass::low, 4500);
    mixAt(out, tick(3000, 0.015, 66), 0, 0.5);
    return out;
}

Signal deleteKey() {
    Signal out = blip(Wave::square, 880, 0, 0.06, 0.04);
    // The pitch drops from 880 to 660 Hz, a perfect fourth, after a 10 ms gap. The low-pass below
    // runs once both beeps are in, so it softens the pair alike.
    mixAt(out, blip(Wave::square, 660, 0, 0.08, 0.05), 0.07);
    filter(out, Pass::low, 4000);
    return out;
}

Signal slideTile() {
    Signal out = whiteNoise(0.14, 67);
    filter(out, Pass::band, 1800, 0.9);
    shapeAttackRelease(out, 0.02, 0.08);
    // The tick marks the tile reaching its stop. At 0.11 s the hiss is already in its 0.08 s
    // release, at about (0.14 - 0.11) / 0.08 = 0.375 of full level, so the tick stands out.
    mixAt(out, tick(900, 0.03, 68), 0.11, 0.7);
    return out;
}

Signal puzzleWin() {
    Signal out;
    const double notes[] = {72, 76, 79, 77, 81, 84};
    // The loop bound and the i == 5 tests are tied to the six entries of notes. The first five
    // notes last 0.16 s at steps of 0.13 s, so neighbours overlap by 30 ms; the sixth starts at
    // 0.65 s and is held for 0.7 s.
    for (int i = 0; i < 6; ++i) {
        Signal s = blip(Wave::triangle, midiFrequency(notes[i]), 0, i == 5 ? 0.7 : 0.16, i == 5 ? 0.25 : 0.08);
        mixAt(out, s, i * 0.13);
    }
    // 0.65 is 5 * 0.13, the start of the held last note. Change it together with the step above,
    // or the chord no longer lands on that note.
    mixAt(out, chime({84, 88, 91, 96}, 0.0, 1.0, 2.0, 1.0), 0.65, 0.6);
    mixAt(out, sparkle(1.0, 12, 96, 108, 69), 0.6, 0.3);
    return out;
}

Signal slideGame() {
    Signal out = whoosh(0.18, 800, 2600, 70);
    mixAt(out, blip(Wave::sine, 500, 900, 0.1), 0.02, 0.25);
    return out;
}

Signal hit() {
    Signal out = thump(150, 55, 0.25, 71);
    Signal crack = whiteNoise(0.06, 72);
    // The noise is coloured first and struck second, so the filter cannot blur the 1 ms attack.
    filter(crack, Pass::band, 2500, 1.0);
    // With a half-life of 12 ms the crack is over long before the 0.25 s thump beneath it.
    shapeStrike(crack, 0.001, 0.012);
    mixAt(out, crack, 0, 0.6);
    return out;
}

Signal onTheWayToHit() { return whoosh(0.3, 500, 2200, 73); }

// The fifth Tone value and the half-life are fractions of seconds, so a shorter spring keeps its
// proportions; the 18 Hz wobble stays fixed. For 0.35 s the half-life is 0.1225 s. The level is
// still near 0.14 when the final fade in shapeStrike takes over, and that fade keeps the end from
// clicking.
Signal boing(double from, double to, double seconds) {
    Tone spring{Wave::sine, seconds, from, to, seconds * 0.5};
    spring.vibratoHz = 18;
    spring.vibratoDepth = 0.7;
    Signal out = tone(spring);
    shapeStrike(out, 0.005, seconds * 0.35);
    return out;
}

Signal jumpingBaby1() {
    Signal out = boing(220, 660, 0.35);
    mixAt(out, thump(140, 90, 0.08, 74), 0, 0.4);
    return out;
}

Signal jumpingBaby2() {
    // As in the first jump the pitch triples, here from 300 to 900 Hz, but it starts more than
    // five semitones higher and is over sooner.
    Signal out = boing(300, 900, 0.3);
    mixAt(out, thump(160, 100, 0.08, 75), 0, 0.4);
    return out;
}

Signal babyOuch() {
    // Landing on thorns: a prickly sting and an "ow!".
    Signal out = tick(5000, 0.05, 76);
    mixAt(out, tick(3500, 0.05, 77), 0.03, 0.8);
    Syllable ow;
    ow.seconds = 0.35;
    ow.pitchFrom = 620;
    ow.pitchTo = 380;
    ow.from = Vowel::a;
    ow.to = Vowel::u;
    // A factor above 1 goes with the small, high voice here; gorillaCall uses one below 1.
    ow.formantScale = 1.35;
    ow.breath = 0.2;
    ow.seed = 78;
    // The cry starts at 0.05 s, while the second tick is still sounding, so sting and reaction
    // overlap.
    mixAt(out, voice(ow), 0.05);
    return out;
}

Signal babyFalls() {
    // A falling whistle, then a soft bump at the bottom.
    Tone whistle{Wave::sine, 0.7, 1500, 300};
    Signal out = tone(whistle);
    shapeAttackRelease(out, 0.02, 0.1);
    // Scaling comes before the thump is added, so only the whistle is turned down.
    scale(out, 0.6);
    // The bump starts at 0.7 s, exactly when the whistle has faded out. This relies on mixAt
    // lengthening out beyond its current end.
    mixAt(out, thump(120, 50, 0.3, 79), 0.7);
    return out;
}

Signal brake() {
    // Tyres squealing: a harsh, wavering tone over a hiss of rubber.
    Tone squeal{Wave::saw, 0.8, 1700, 1400};
    squeal.vibratoHz = 11;
    squeal.vibratoDepth = 0.5;
    Signal out = tone(squeal);
    // The band-pass with q 2.0 favours the saw's content near 2000 Hz, just above its 1700 to 1400
    // Hz fundamental.
    filter(out, Pass::band, 2000, 2.0);
    Signal hiss = whiteNoise(0.8, 80);
    filter(hiss, Pass::band, 3000, 1.0);
    mixAt(out, hiss, 0, 0.5);
    // One envelope shapes squeal and hiss after mixing, so they die away together: full level
    // until 0.45 s, then a 0.35 s fall.
    shapeAttackRelease(out, 0.04, 0.35);
    return out;
}

Syllable gorillaCall(double seconds, double from, double to, Vowel a, Vowel b, std::uint64_t seed) {
    Syllable s;
    s.seconds = seconds;
    s.pitchFrom = from;
    s.pitchTo = to;
    s.from = a;
    s.to = b;
    s.formantScale = 0.75;  // a big chest
    s.breath = 0.3;
    s.seed = seed;
    return s;
}

Signal gorilla() {
    // "oo-ah!": a short, effortful hoot.
    Signal out = voice(gorillaCall(0.16, 160, 210, Vowel::u, Vowel::o, 81));
    // The second call enters 10 ms before the first ends and begins on the vowel the first one
    // closes with, so the two join into one hoot.
    mixAt(out, voice(gorillaCall(0.2, 230, 170, Vowel::o, Vowel::a, 82)), 0.15);
    mixAt(out, thump(110, 70, 0.12, 83), 0.02, 0.5);
    return out;
}

Signal gorillaWrong() {
    // A grumpy grunt falling low, with the buzzer under it.
    Signal out = voice(gorillaCall(0.45, 150, 95, Vowel::o, Vowel::u, 84));
    // The buzzer is rendered by wrong(), so a change there alters this sound too. Its 0.38 s,
    // started at 0.05 s, ends at 0.43 s, inside the 0.45 s grunt.
    Signal buzz = wrong();
    mixAt(out, buzz, 0.05, 0.4);
    return out;
}

Signal movePillow() {
    // A soft pillow landing: a muffled thump and a puff of feathers.
    Signal out = thump(120, 80, 0.18, 85);
    filter(out, Pass::low, 900);
    Signal puff = whiteNoise(0.25, 86);
    filter(puff, Pass::low, 1800);
    // The puff is at full level for only 40 ms; its release fills the remaining 0.2 s.
    shapeAttackRelease(puff, 0.01, 0.2);
    mixAt(out, puff, 0, 0.6);
    return out;
}

}  // namespace

// Recipes are handed over as functions without arguments, not as rendered signals. The path sets
// an entry's name and need not resemble the function's.
ASSETGEN_MODULE(sound_games) {
    //       path                               kind          recipe
    addSound("sound/sfxCorrect.mp3", Kind::effect, correct);
    addSound("sound/sfxCorrect2.mp3", Kind::effect, correct2);
    addSound("sound/sfxCorrect3.mp3", Kind::effect, correct3);
    addSound("sound/sfxWrong.mp3", Kind::effect, wrong);
    addSound("sound/sfxWrongPacifier.mp3", Kind::effect, wrongPacifier);
    addSound("sound/sfxGlassPacifier.mp3", Kind::effect, glassPacifier);
    addSound("sound/sfxFlop.mp3", Kind::effect, flop);
    addSound("sound/sfxCalculator.mp3", Kind::effect, calculatorKey);
    addSound("sound/sfxDelete.mp3", Kind::effect, deleteKey);
    addSound("sound/sfxSlidePuzzle.mp3", Kind::effect, slideTile);
    addSound("sound/sfxSlidePuzzleMenang.mp3", Kind::effect, puzzleWin);
    addSound("sound/sfxSlideGame.mp3", Kind::effect, slideGame);
    addSound("sound/sfxHit.mp3", Kind::effect, hit);
    addSound("sound/sfxOtwHit.mp3", Kind::effect, onTheWayToHit);
    addSound("sound/sfxJumpingBaby_1.mp3", Kind::effect, jumpingBaby1);
    addSound("sound/sfxJumpingBaby_2.mp3", Kind::effect, jumpingBaby2);
    addSound("sound/sfxJumpingBabyDuri.mp3", Kind::effect, babyOuch);
    addSound("sound/sfxBabyJumpingJatuh.mp3", Kind::effect, babyFalls);
    addSound("sound/sfxBrake.mp3", Kind::effect, brake);
    addSound("sound/sfxGorilla.mp3", Kind::effect, gorilla);
    addSound("sound/sfxGorillaWrong.mp3", Kind::effect, gorillaWrong);
    addSound("sound/sfxMovePillow.mp3", Kind::effect, movePillow);
}
