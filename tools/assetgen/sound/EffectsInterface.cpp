// Makes the interface sounds of the pack:
//   sound/sfxClick.mp3, sfxBackButton, sfxClose, sfxPause, sfxChangeRoom, sfxCoinFly, sfxSell,
//   sfxScreenshot, sfxLockedItem, sfxNotEnoughCoin, sfxAchievement, sfxLevelup,
//   sfxGrabItem_1 ... sfxGrabItem_5 (all "sound/<name>.mp3").

#include "core/Registry.h"
#include "sound/EffectKit.h"
#include "sound/Envelope.h"
#include "sound/Filters.h"
#include "sound/Noise.h"
#include "sound/SoundAsset.h"

#include <string>

namespace {

using namespace sound;

// The tick gives the edge of the click and the 40 ms sine, falling from 1800 to 1400 Hz, gives it
// a pitch.
Signal click() {
    Signal out = tick(3200, 0.025, 11);
    mixAt(out, blip(Wave::sine, 1800, 1400, 0.04, 0.01), 0, 0.7);
    return out;
}

Signal backButton() {
    Signal out = blip(Wave::triangle, midiFrequency(79), 0, 0.07, 0.03);
    // The pitch falls by seven semitones, a fifth. The second note starts 10 ms before the first
    // ends, so no gap is heard.
    mixAt(out, blip(Wave::triangle, midiFrequency(72), 0, 0.1, 0.04), 0.06);
    return out;
}

Signal closeSound() {
    Signal out = blip(Wave::sine, 900, 300, 0.16);
    // The whoosh falls as the tone does and lasts the same 0.16 s, so both end together.
    mixAt(out, whoosh(0.16, 2500, 700, 12), 0, 0.3);
    return out;
}

Signal pauseSound() {
    Signal out = blip(Wave::square, midiFrequency(76), 0, 0.06, 0.025);
    filter(out, Pass::low, 3000);
    Signal second = blip(Wave::square, midiFrequency(76), 0, 0.06, 0.025);
    filter(second, Pass::low, 3000);
    // The repeat starts at 0.09 s, 30 ms after the first 0.06 s beep has ended, so two separate
    // pulses are heard.
    mixAt(out, second, 0.09);
    return out;
}

Signal changeRoom() {
    Signal out = whoosh(0.45, 400, 3000, 13);
    // The rising tone runs from 0.05 to 0.35 s and so stays inside the 0.45 s whoosh.
    mixAt(out, blip(Wave::sine, 300, 700, 0.3), 0.05, 0.25);
    return out;
}

Signal coinFly() {
    Signal out = chime({88, 93}, 0.07, 0.35, 2.0, 1.5);
    mixAt(out, sparkle(0.5, 5, 96, 104, 14), 0.05, 0.3);
    return out;
}

Signal sell() {
    // The drawer's clunk, then the bell of the till.
    Signal out = tick(1200, 0.05, 15);
    mixAt(out, thump(180, 90, 0.08, 16), 0, 0.6);
    // The bell starts 60 ms in, before the 0.08 s thump is over, so clunk and bell read as one
    // action.
    mixAt(out, chime({84, 88, 91}, 0.0, 0.7, 3.0, 1.8), 0.06);
    mixAt(out, sparkle(0.6, 4, 95, 103, 17), 0.1, 0.25);
    return out;
}

Signal screenshot() {
    Signal out = tick(2500, 0.04, 18);
    // The second tick, lower and 0.11 s later, closes what the first one opened.
    mixAt(out, tick(1800, 0.05, 19), 0.11, 0.9);
    Signal wind = whiteNoise(0.1, 20);
    filter(wind, Pass::band, 4000, 1.0);
    shapeAttackRelease(wind, 0.02, 0.05);
    // The filtered noise lies between the two ticks: from 0.02 s, at full level by 0.04 s, and
    // fading from 0.07 to 0.12 s.
    mixAt(out, wind, 0.02, 0.2);
    return out;
}

Signal lockedItem() {
    Signal out = blip(Wave::square, 160, 150, 0.12, 0.06);
    // The second, lower tone begins exactly where the first ends, at 0.12 s.
    mixAt(out, blip(Wave::square, 120, 110, 0.16, 0.08), 0.12);
    // Both tones are muffled before the tick is added, which leaves the tick sharp.
    filter(out, Pass::low, 1200);
    mixAt(out, tick(900, 0.03, 21), 0, 0.6);
    return out;
}

Signal notEnoughCoin() {
    // A sad trombone: three falling steps and a wobbling last one.
    Signal out;
    const double notes[] = {67, 66, 65};
    // The steps follow each other without a gap, at 0, 0.22 and 0.44 s, each a semitone lower.
    for (int i = 0; i < 3; ++i) {
        Tone step{Wave::saw, 0.22, midiFrequency(notes[i])};
        Signal s = tone(step);
        shapeAttackRelease(s, 0.02, 0.06);
        mixAt(out, s, i * 0.22);
    }
    // The last note continues the semitone descent to 64, then slides two semitones further down.
    Tone last{Wave::saw, 0.6, midiFrequency(64), midiFrequency(62)};
    last.vibratoHz = 6;
    last.vibratoDepth = 0.4;
    Signal s = tone(last);
    shapeAttackRelease(s, 0.02, 0.25);
    // 0.66 is 3 * 0.22, the end of the third step; it has to follow any change to the step length.
    // The whole phrase then lasts 1.26 s.
    mixAt(out, s, 0.66);
    filter(out, Pass::low, 1400);
    return out;
}

// The release takes 40% of the note. For the 0.17 s notes of achievement() it lasts 0.068 s and
// starts at 0.102 s, just after attack and decay end at 0.1 s.
Signal fanfareNote(double note, double seconds) {
    Tone brass{Wave::saw, seconds, midiFrequency(note)};
    brass.vibratoHz = 5.5;
    brass.vibratoDepth = 0.1;
    Signal s = tone(brass);
    // The low-pass opens from 900 to 3500 Hz during the note, so it brightens as it sounds, as
    // brass does.
    filterSweep(s, Pass::low, 900, 3500);
    shapeAdsr(s, 0.02, 0.08, 0.7, seconds * 0.4);
    // Twelve semitones down is half the frequency: this layer lies an octave below the main tone.
    Tone octave{Wave::square, seconds, midiFrequency(note - 12)};
    Signal o = tone(octave);
    filter(o, Pass::low, 900);
    shapeAdsr(o, 0.02, 0.08, 0.6, seconds * 0.4);
    mixAt(s, o, 0, 0.35);
    return s;
}

Signal achievement() {
    Signal out;
    const double notes[][2] = {{72, 0.12}, {76, 0.12}, {79, 0.12}, {84, 0.5}};
    double at = 0;
    for (const auto& note : notes) {
        // Each note is rendered 0.05 s longer than its slot, while at advances by the slot alone,
        // so its tail overlaps the next note. The starts are 0, 0.12, 0.24 and 0.36 s.
        mixAt(out, fanfareNote(note[0], note[1] + 0.05), at);
        at += note[1];
    }
    mixAt(out, sparkle(0.9, 10, 96, 108, 22), 0.35, 0.3);
    return out;
}

Signal levelUp() {
    Signal out;
    const double notes[] = {67, 72, 76, 79, 84, 88};
    for (int i = 0; i < 6; ++i) {
        // The sixth note is the held one. It starts at 5 * 0.08 = 0.4 s, together with the sparkle
        // below; the chime follows 50 ms later.
        Signal s = blip(Wave::square, midiFrequency(notes[i]), 0, i == 5 ? 0.6 : 0.12, i == 5 ? 0.2 : 0.06);
        filter(s, Pass::low, 4000);
        mixAt(out, s, i * 0.08, 0.8);
    }
    mixAt(out, chime({84, 88, 91, 96}, 0.03, 0.8), 0.45, 0.8);
    mixAt(out, sparkle(1.0, 12, 96, 108, 23), 0.4, 0.35);
    return out;
}

// Picking an item up: a rising "bloop", a little different each time.
Signal grabItem(int variant) {
    // One start pitch for each variant. Variant must be 1 to 5, because variant - 1 is used as the
    // index without a check.
    const double bases[] = {420, 520, 360, 600, 470};
    const double base = bases[variant - 1];
    Signal out = blip(Wave::sine, base, base * 2.2, 0.12);
    mixAt(out, blip(Wave::triangle, base * 1.5, base * 3.0, 0.08), 0.02, 0.3);
    // Variants 2 and 4 get an extra chirp. For variant 2 the base is 520 Hz, so the bloop rises to
    // 1144 Hz and the chirp goes from 1040 to 1560 Hz.
    if (variant % 2 == 0) mixAt(out, blip(Wave::sine, base * 2, base * 3, 0.08), 0.1, 0.5);
    return out;
}

}  // namespace

ASSETGEN_MODULE(sound_interface) {
    //       path                         kind          recipe
    addSound("sound/sfxClick.mp3", Kind::effect, click);
    addSound("sound/sfxBackButton.mp3", Kind::effect, backButton);
    addSound("sound/sfxClose.mp3", Kind::effect, closeSound);
    addSound("sound/sfxPause.mp3", Kind::effect, pauseSound);
    addSound("sound/sfxChangeRoom.mp3", Kind::effect, changeRoom);
    addSound("sound/sfxCoinFly.mp3", Kind::effect, coinFly);
    addSound("sound/sfxSell.mp3", Kind::effect, sell);
    addSound("sound/sfxScreenshot.mp3", Kind::effect, screenshot);
    addSound("sound/sfxLockedItem.mp3", Kind::effect, lockedItem);
    addSound("sound/sfxNotEnoughCoin.mp3", Kind::effect, notEnoughCoin);
    addSound("sound/sfxAchievement.mp3", Kind::effect, achievement);
    addSound("sound/sfxLevelup.mp3", Kind::effect, levelUp);
    // The bound must match the number of entries in bases in grabItem. The lambda captures variant
    // by value, so each recipe keeps its own number after the loop has moved on.
    for (int variant = 1; variant <= 5; ++variant) {
        addSound("sound/sfxGrabItem_" + std::to_string(variant) + ".mp3", Kind::effect,
                 [variant] { return grabItem(variant); });
    }
}
