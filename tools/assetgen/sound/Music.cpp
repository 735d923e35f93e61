// Makes the background music, one tune per file, each a seamless loop of 16 bars (27 s or more):
//   sound/musicFluffingDuck.mp3, musicSomewhereSunny, musicHappyBee, musicSpinningMonkey,
//   musicGoCart, musicCarefree, musicAmazingPlan, musicHappyAlley, musicMontauk, musicWallpaper
//   (all "sound/<name>.mp3").

#include "core/Registry.h"
#include "sound/Composer.h"
#include "sound/SoundAsset.h"

namespace {

using namespace sound;
using instruments::Bass;
using instruments::Lead;

// One row of the table below: where the sound goes in the pack and the style it is composed from.
// The loop at the end registers one sound for each row.
struct Track {
    // Points at a string literal, so it stays valid for the whole run; addSound takes it as a
    // std::string.
    const char* path;
    MusicStyle style;
};

// Builds a style from positional arguments so that a tune fits in one table row. bpm and tonic are
// both plain ints, and verse and bridge are both arrays of four ints, so swapping two neighbours
// still compiles; check new rows against the column heading.
MusicStyle style(int bpm, int tonic, std::array<int, 4> verse, std::array<int, 4> bridge, Lead lead, Bass bass,
                 Accompaniment accompaniment, Groove groove, bool swing, std::uint64_t seed) {
    MusicStyle s;
    s.bpm = bpm;
    s.tonic = tonic;
    // Four scale degrees, read with the key above the table: {0, 4, 0, 3} is I, V, I, IV.
    s.verse = verse;
    s.bridge = bridge;
    s.lead = lead;
    s.bass = bass;
    s.accompaniment = accompaniment;
    s.groove = groove;
    s.swing = swing;
    // The rows all use different seeds, 101 to 1010.
    s.seed = seed;
    return s;
}

// Chords as scale degrees: 0 = I, 1 = ii, 3 = IV, 4 = V, 5 = vi.
const Track tracks[] = {
    //                                   bpm tonic verse         bridge        lead            bass           accompaniment             groove            swing  seed
    {"sound/musicFluffingDuck.mp3", style(112, 65, {0, 4, 0, 3}, {3, 0, 1, 4}, Lead::reed, Bass::plucked,
                                          Accompaniment::stabs, Groove::halfTime, false, 101)},
    {"sound/musicSomewhereSunny.mp3", style(104, 72, {0, 3, 4, 0}, {5, 3, 0, 4}, Lead::whistle, Bass::round,
                                            Accompaniment::strum, Groove::light, false, 202)},
    {"sound/musicHappyBee.mp3", style(132, 67, {0, 5, 3, 4}, {3, 4, 0, 5}, Lead::buzzy, Bass::round,
                                      Accompaniment::arpeggio, Groove::straight, false, 303)},
    {"sound/musicSpinningMonkey.mp3", style(150, 74, {0, 3, 0, 4}, {5, 3, 1, 4}, Lead::chiptune, Bass::pulse,
                                            Accompaniment::stabs, Groove::driving, false, 404)},
    {"sound/musicGoCart.mp3", style(140, 69, {0, 4, 5, 3}, {3, 4, 3, 4}, Lead::chiptune, Bass::pulse,
                                    Accompaniment::pad, Groove::driving, false, 505)},
    {"sound/musicCarefree.mp3",
     style(96, 70, {0, 3, 0, 4}, {5, 1, 3, 4}, Lead::bell, Bass::round, Accompaniment::pad, Groove::light, false, 606)},
    {"sound/musicAmazingPlan.mp3", style(120, 63, {5, 3, 0, 4}, {0, 3, 1, 4}, Lead::pluck, Bass::round,
                                         Accompaniment::stabs, Groove::straight, false, 707)},
    {"sound/musicHappyAlley.mp3", style(116, 64, {0, 5, 1, 4}, {3, 0, 3, 4}, Lead::whistle, Bass::plucked,
                                        Accompaniment::strum, Groove::straight, true, 808)},
    {"sound/musicMontauk.mp3", style(100, 74, {0, 3, 5, 4}, {3, 4, 0, 0}, Lead::marimba, Bass::round,
                                     Accompaniment::pad, Groove::halfTime, false, 909)},
    {"sound/musicWallpaper.mp3", style(124, 72, {0, 4, 3, 3}, {5, 4, 3, 4}, Lead::bell, Bass::pulse,
                                       Accompaniment::arpeggio, Groove::light, false, 1010)},
};

}  // namespace

// Registers the tunes without composing them: the lambda is only stored here, and composeLoop runs
// when the generator asks for the file.
ASSETGEN_MODULE(sound_music) {
    for (const Track& track : tracks) {
        // A local copy for the lambda to capture by value. Inside the loop this name hides the
        // style() function above.
        const MusicStyle style = track.style;
        // Kind::music gets the lower peak and higher bit rate in addSound and skips the edge
        // fades, which would leave an audible dip where the loop joins.
        addSound(track.path, Kind::music, [style] { return composeLoop(style); });
    }
}
