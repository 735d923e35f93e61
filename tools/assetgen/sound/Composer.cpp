/*
 * Turns a MusicStyle into one loop of sound, timed on a grid of eighth-note steps. The chords are
 * laid out bar by bar first, since the melody and the accompaniment both look up their bar in that
 * list. The melody is written as notes in scale degrees, which composeLoop turns into frequencies
 * and seconds. Melody, chords with bass, and drums are then mixed in that order into one buffer,
 * drawing on a shared seed counter and loudness stream, so reordering the calls changes the
 * result.
 */
#include "sound/Composer.h"

#include "sound/Noise.h"
#include "sound/Oscillators.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace sound {
namespace {

using namespace instruments;

constexpr int kStepsPerBar = 8;  // eighth notes
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// Semitones above the tonic of a scale degree (any integer: 7 is the octave).
int semitones(int degree) {
    // Integer division rounds toward zero, so negative degrees are rounded down by hand to keep
    // the table index within 0 to 6. Degree -1 gives octave -1 and index 6: -12 + 11 = -1, the
    // semitone below the tonic.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return octave * 12 + kMajor[degree - octave * 7];
}

bool inChord(int degree, int chordRoot) {
    // The second modulo is for degrees below the root, where % gives a negative remainder. Octaves
    // drop out: degree 9 over root 5 gives 4, the chord's fifth.
    const int relative = ((degree - chordRoot) % 7 + 7) % 7;
    return relative == 0 || relative == 2 || relative == 4;
}

struct Hit {
    int start, length;  // in steps
};

// One bar's rhythm for a melody.
const std::vector<std::vector<Hit>>& rhythms() {
    // Hits in a row are in order, do not overlap and end by step 8, so no note runs into the next
    // bar.
    static const std::vector<std::vector<Hit>> table = {
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}},
        {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},
        {{0, 3}, {3, 1}, {4, 2}, {6, 2}},
        {{0, 2}, {2, 1}, {3, 1}, {4, 4}},
        {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}},
        {{0, 4}, {4, 2}, {6, 2}},
        {{1, 1}, {2, 2}, {4, 1}, {5, 3}},
        {{0, 2}, {2, 2}, {4, 3}, {7, 1}},
    };
    return table;
}

struct Note {
    int bar, step, length;  // in steps from the bar's start
    int degree;             // scale degree of the melody
};

// There is one move for each hit of the rhythm, because playMotif walks both with the same index.
// The first move leads on from the melody's previous note.
struct Motif {
    int rhythm = 0;
    std::vector<int> moves;  // scale steps from one note to the next
};

Motif makeMotif(NoiseSource& random) {
    Motif motif;
    motif.rhythm = static_cast<int>(random.unit() * rhythms().size());
    const size_t count = rhythms()[static_cast<size_t>(motif.rhythm)].size();
    // Repeated entries act as weights: half of the list is single steps, so leaps are rarer. The
    // 10 below must match the list's length.
    static const int moveChoices[] = {-2, -1, -1, 1, 1, 2, 0, 3, -3, 1};
    for (size_t i = 0; i < count; ++i) {
        motif.moves.push_back(moveChoices[static_cast<int>(random.unit() * 10)]);
    }
    return motif;
}

// Lays a motif over one bar: strong steps land on chord tones, the rest follow the motif's moves.
void playMotif(const Motif& motif, int bar, int chordRoot, int& degree, std::vector<Note>& melody) {
    const auto& hits = rhythms()[static_cast<size_t>(motif.rhythm)];
    for (size_t i = 0; i < hits.size(); ++i) {
        // The degree carries over from bar to bar, so a repeated motif starts from wherever the
        // tune has got to. Folding by 3 reins it in: 8 with a move of 2 gives 10, which becomes 7.
        int next = degree + motif.moves[i];
        if (next > 9) next -= 3;
        if (next < -3) next += 3;
        if (hits[i].start % 4 == 0) {
            // The nearest chord tone, looking first in the direction of the move.
            const int direction = motif.moves[i] >= 0 ? 1 : -1;
            // A chord tone is never more than one degree away, so the search always finds one.
            // Where both neighbours fit, the move decides: over root 0, degree 3 becomes 4 going
            // up and 2 going down.
            for (int offset : {0, direction, -direction, 2 * direction, -2 * direction}) {
                if (inChord(next + offset, chordRoot)) {
                    next += offset;
                    break;
                }
            }
        }
        degree = next;
        melody.push_back({bar, hits[i].start, hits[i].length, degree});
    }
}

std::vector<int> chordsOfLoop(const MusicStyle& style) {
    std::vector<int> chords;
    // Four groups of four chords make 16 entries, which must match kBarsPerLoop because the list
    // is indexed by bar.
    for (int pass = 0; pass < 2; ++pass) chords.insert(chords.end(), style.verse.begin(), style.verse.end());
    chords.insert(chords.end(), style.bridge.begin(), style.bridge.end());
    chords.insert(chords.end(), style.verse.begin(), style.verse.end());
    return chords;
}

std::vector<Note> writeMelody(const MusicStyle& style, const std::vector<int>& chords) {
    NoiseSource random(style.seed);
    // The motifs are drawn from one seeded stream, so adding or reordering draws changes the tune
    // a seed gives.
    const Motif a = makeMotif(random), b = makeMotif(random), c = makeMotif(random);
    const Motif bridgeA = makeMotif(random), bridgeB = makeMotif(random);
    // Verse: a b a c a b a (end); bridge: x y x y; return: a b c (end).
    const Motif* plan[kBarsPerLoop] = {&a,       &b,       &a,       &c,       &a, &b, &a, nullptr,
                                       &bridgeA, &bridgeB, &bridgeA, &bridgeB, &a, &b, &c, nullptr};
    std::vector<Note> melody;
    int degree = 2;
    for (int bar = 0; bar < kBarsPerLoop; ++bar) {
        if (plan[bar]) {
            playMotif(*plan[bar], bar, chords[static_cast<size_t>(bar)], degree, melody);
        } else {
            // A phrase ends on a long chord tone; the loop's last bar comes home to the tonic.
            const int home = bar == kBarsPerLoop - 1 ? (degree > 3 ? 7 : 0) : chords[static_cast<size_t>(bar)] + 2;
            // Six of the eight steps sound, leaving a beat of rest. In bar 7 this is the chord's
            // third (chord 4 gives degree 6); in the last bar it is degree 0 or 7, whichever is
            // nearer, whatever the chord.
            melody.push_back({bar, 0, 6, home});
            degree = home;
        }
    }
    return melody;
}

}  // namespace

double loopSeconds(const MusicStyle& style) { return kBarsPerLoop * 4 * 60.0 / style.bpm; }

Signal composeLoop(const MusicStyle& style) {
    const double beat = 60.0 / style.bpm;
    const double stepSeconds = beat / 2;
    auto stepTime = [&](int bar, int step) {
        // Only the steps between beats swing. At 120 bpm, bar 1 step 3 counts from its beat at 2.5
        // s and adds 0.25 s straight or 0.333 s swung.
        const double onBeat = (bar * kStepsPerBar + (step / 2) * 2) * stepSeconds;
        return onBeat + (step % 2 ? (style.swing ? beat * 2 / 3 : stepSeconds) : 0.0);
    };
    auto frequency = [&](int degree, int octaveShift) {
        return midiFrequency(style.tonic + semitones(degree) + 12 * octaveShift);
    };

    Signal loop = silence(loopSeconds(style));
    // This stream is separate from the melody's, so loudness draws cannot alter the notes.
    NoiseSource humanize(style.seed * 31 + 7);
    auto velocity = [&](double base) { return base * (0.9 + 0.2 * humanize.unit()); };
    // Counts up once for each seeded sound. A loop uses fewer than 1000, so styles with
    // neighbouring seeds do not share values.
    std::uint64_t seed = style.seed * 1000;

    const std::vector<int> chords = chordsOfLoop(style);

    // Melody.
    for (const Note& note : writeMelody(style, chords)) {
        const double start = stepTime(note.bar, note.step);
        const double length = note.length * stepSeconds * 0.95;
        mixWrapped(loop, lead(style.lead, frequency(note.degree, 0), length, velocity(0.8), ++seed), start, 0.75);
    }

    // Chords and bass.
    for (int bar = 0; bar < kBarsPerLoop; ++bar) {
        const int root = chords[static_cast<size_t>(bar)];
        // Stacking scale degrees lets the key choose the chord's colour: root 0 gives semitones 0,
        // 4, 7 (major), root 5 gives 9, 12, 16 (minor).
        const int voicing[3] = {root, root + 2, root + 4};
        switch (style.accompaniment) {
        case Accompaniment::pad:
            for (int voice : voicing) {
                mixWrapped(loop, pad(frequency(voice, -1), beat * 4, 1.0), stepTime(bar, 0), 0.8);
            }
            break;
        case Accompaniment::stabs:
            for (int step : {2, 6}) {
                for (int voice : voicing) {
                    mixWrapped(loop, stab(frequency(voice, -1), beat * 0.4, velocity(0.9), false, ++seed),
                               stepTime(bar, step), 0.7);
                }
            }
            break;
        case Accompaniment::strum: {
            static const int pattern[] = {0, 2, 3, 5, 6};
            for (int step : pattern) {
                for (int string = 0; string < 3; ++string) {
                    // Odd steps run through the strings from the top down, like an up-stroke. The
                    // delay per string puts the third 24 ms behind the first.
                    const int voice = voicing[step % 2 ? 2 - string : string];
                    mixWrapped(loop, stab(frequency(voice, -1), beat * 0.8, velocity(0.8), true, ++seed),
                               stepTime(bar, step) + string * 0.012, 0.6);
                }
            }
            break;
        }
        case Accompaniment::arpeggio:
            for (int step = 0; step < kStepsPerBar; ++step) {
                static const int order[] = {0, 1, 2, 1, 0, 1, 2, 3};
                // The 3 in the order is no index into voicing, which has three entries; it stands
                // for the root an octave up.
                const int voice = order[step] == 3 ? root + 7 : voicing[order[step]];
                mixWrapped(loop, lead(Lead::marimba, frequency(voice, -1), stepSeconds, velocity(0.6), ++seed),
                           stepTime(bar, step), 0.45);
            }
            break;
        }
        switch (style.bass) {
        case Bass::pulse:
            for (int step = 0; step < kStepsPerBar; ++step) {
                const int degree = step % 2 ? root + 7 : root;
                mixWrapped(loop, bass(style.bass, frequency(degree, -3), stepSeconds * 0.9, velocity(0.9), ++seed),
                           stepTime(bar, step), 0.7);
            }
            break;
        default:
            for (int step : {0, 4}) {
                const int degree = step == 0 ? root : root + 4;
                mixWrapped(loop, bass(style.bass, frequency(degree, -2), beat * 1.8, velocity(1.0), ++seed),
                           stepTime(bar, step), 0.8);
            }
            break;
        }
    }

    // Drums.
    for (int bar = 0; bar < kBarsPerLoop; ++bar) {
        for (int step = 0; step < kStepsPerBar; ++step) {
            const double at = stepTime(bar, step);
            const bool downBeat = step % 2 == 0;
            // Even steps are the beats. The straight groove accents its hat there, while driving
            // and light stress the steps between.
            switch (style.groove) {
            case Groove::straight:
                if (step == 0 || step == 4) mixWrapped(loop, drum(Kit::kick, velocity(1.0), ++seed), at, 0.8);
                if (step == 2 || step == 6) mixWrapped(loop, drum(Kit::snare, velocity(0.9), ++seed), at, 0.6);
                mixWrapped(loop, drum(Kit::hat, velocity(downBeat ? 1.0 : 0.6), ++seed), at, 0.6);
                break;
            case Groove::driving:
                if (downBeat) mixWrapped(loop, drum(Kit::kick, velocity(1.0), ++seed), at, 0.8);
                if (step == 2 || step == 6) mixWrapped(loop, drum(Kit::clap, velocity(0.9), ++seed), at, 0.6);
                mixWrapped(loop, drum(Kit::hat, velocity(downBeat ? 0.6 : 1.0), ++seed), at, 0.7);
                break;
            case Groove::light:
                if (step == 0) mixWrapped(loop, drum(Kit::kick, velocity(0.8), ++seed), at, 0.6);
                if (step == 6) mixWrapped(loop, drum(Kit::clap, velocity(0.7), ++seed), at, 0.4);
                mixWrapped(loop, drum(Kit::shaker, velocity(downBeat ? 0.7 : 1.0), ++seed), at, 0.7);
                break;
            case Groove::halfTime:
                if (step == 0 || step == 3) mixWrapped(loop, drum(Kit::kick, velocity(1.0), ++seed), at, 0.8);
                if (step == 4) mixWrapped(loop, drum(Kit::snare, velocity(0.9), ++seed), at, 0.6);
                if (downBeat) mixWrapped(loop, drum(Kit::hat, velocity(0.8), ++seed), at, 0.6);
                break;
            }
        }
    }
    return loop;
}

}  // namespace sound
