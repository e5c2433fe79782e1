/*
 * Builds each clip from scratch by layering synthesiser voices on a Track. A recipe sets the
 * track's length, adds voices at their start times and fixes the final level, through Finish
 * except in Slide and Music; Recipes ties it to a name and RenderSound runs it on request. Voice
 * amplitudes set only the balance within a clip, because the last step rescales the whole track.
 * Whatever runs past the end of a track that does not wrap is dropped, so a voice's start plus its
 * length should fit.
 */
#include "tools/sounds/SoundBank.h"

#include <array>
#include <functional>
#include <utility>

namespace tools {
namespace {

// Semitones from A4 of the notes we use.
constexpr int A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14, C6 = 15,
              D6 = 17, E6 = 19, G6 = 22, A6 = 24, B6 = 26, C7 = 27, E7 = 31;

constexpr double kEffectPeak = 0.8;
constexpr double kMusicPeak = 0.55;

// Fades first and normalises after, since a fade can lower the loudest sample and the clip would
// then miss its peak.
Track Finish(Track track, double peak = kEffectPeak) {
    track.FadeEdges(0.001, 0.005);
    track.Normalise(peak);
    return track;
}

Track Click() {
    Track t(0.06);
    Tick(t, 0.0, 1.0);
    return Finish(std::move(t), 0.6);
}

Track GoToPlay() {
    Track t(0.6);
    Bell(t, 0.0, NoteHz(G5), 0.35, 0.8, 1.0);
    Bell(t, 0.09, NoteHz(C6), 0.5, 1.0, 1.0);
    Pluck(t, 0.09, NoteHz(G6), 0.3, 0.3);
    return Finish(std::move(t));
}

// "slide0" .. "slide7": one rising step of the C major scale per block of a path.
Track Slide(int step) {
    static constexpr std::array<int, 8> kScale{C5, D5, E5, F5, G5, A5, B5, C6};
    // `step` must lie in 0 to 7, the range Recipes() passes.
    double hz = NoteHz(kScale[static_cast<std::size_t>(step)]);
    Track t(0.25);
    Pluck(t, 0.0, hz, 0.24, 1.0);
    Tone(t, 0.0, hz * 2, hz * 2, 0.12, 0.06, 0.003, 1);
    // Equal loudness along the scale, whatever the string's start.
    t.FadeEdges(0.001, 0.005);
    t.NormaliseRms(0.1, 0.9);
    return t;
}

Track Refresh() {
    Track t(0.6);
    // The noise sweeps upwards for 0.42 s and the three plucks start in its dying part; the last
    // one ends at 0.6 s, together with the track.
    Whoosh(t, 0.0, 0.42, 1.0, 300, 5000);
    Pluck(t, 0.30, NoteHz(E6), 0.25, 0.25);
    Pluck(t, 0.35, NoteHz(G6), 0.25, 0.25);
    Pluck(t, 0.40, NoteHz(C7), 0.2, 0.25);
    return Finish(std::move(t));
}

Track DailyReward() {
    Track t(1.4);
    const std::array<int, 5> notes{C5, E5, G5, C6, E6};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The bells start 80 ms apart, the last at 0.32 s, so all five still ring when the chord
        // enters at 0.45 s.
        Bell(t, 0.08 * static_cast<double>(i), NoteHz(notes[i]), 0.6, 0.6, 1.0);
    }
    for (int n : {C6, E6, G6})
        Bell(t, 0.45, NoteHz(n), 0.95, 0.45, 3.5);
    Pad(t, 0.40, NoteHz(C5), 0.95, 0.25);
    return Finish(std::move(t));
}

Track OpenBox() {
    Track t(1.0);
    // A falling tone and a short puff of falling noise make the knock; both are over by 0.12 s,
    // when the first bell starts.
    Tone(t, 0.0, 320, 110, 0.1, 1.0, 0.002, 2);
    Whoosh(t, 0.0, 0.12, 0.5, 2000, 600);
    const std::array<int, 6> sparkle{G5, A5, C6, D6, E6, G6};
    for (std::size_t i = 0; i < sparkle.size(); ++i) {
        Bell(t, 0.12 + 0.05 * static_cast<double>(i), NoteHz(sparkle[i]), 0.5, 0.45, 3.5);
    }
    Bell(t, 0.45, NoteHz(C7), 0.55, 0.35, 3.5);
    return Finish(std::move(t));
}

Track WordRight() {
    Track t(0.7);
    Bell(t, 0.0, NoteHz(C6), 0.45, 0.7, 1.0);
    Bell(t, 0.07, NoteHz(E6), 0.5, 0.7, 1.0);
    Bell(t, 0.14, NoteHz(G6), 0.55, 0.8, 1.0);
    return Finish(std::move(t));
}

Track WordWrong() {
    Track t(0.45);
    // Two gliding notes, from 220 Hz down to about 208 and from 196 down to about 175. The second
    // enters 20 ms before the first ends, which leaves no gap.
    Tone(t, 0.0, NoteHz(A4 - 12), NoteHz(A4 - 13), 0.18, 1.0, 0.005, 4);
    Tone(t, 0.16, NoteHz(A4 - 14), NoteHz(A4 - 16), 0.27, 1.0, 0.005, 4);
    return Finish(std::move(t), 0.7);
}

Track WordAlready() {
    Track t(0.4);
    Pluck(t, 0.0, NoteHz(A5), 0.2, 0.8);
    Pluck(t, 0.11, NoteHz(A5), 0.28, 0.8);
    return Finish(std::move(t), 0.65);
}

Track WordBonus() {
    Track t(0.9);
    const std::array<int, 5> run{G5, C6, E6, G6, C7};
    for (std::size_t i = 0; i < run.size(); ++i) {
        Bell(t, 0.06 * static_cast<double>(i), NoteHz(run[i]), 0.55, 0.6, 3.5);
    }
    Whoosh(t, 0.1, 0.6, 0.15, 3000, 9000);
    return Finish(std::move(t));
}

Track GameHint() {
    Track t(0.8);
    Tone(t, 0.0, 600, 1500, 0.45, 0.6, 0.03, 2);
    for (int i = 0; i < 4; ++i) {
        // The bells climb by three semitones each. The last starts at 0.44 s and would end at 0.84
        // s, so Add drops its final 0.04 s and the fade in Finish smooths the cut.
        Bell(t, 0.2 + 0.08 * i, NoteHz(E6 + 3 * i), 0.4, 0.35, 3.5);
    }
    return Finish(std::move(t));
}

Track GameWin() {
    Track t(2.4);
    struct Chord {
        double at;
        std::array<int, 3> notes;
        int bass;
    };
    const std::array<Chord, 4> chords{{{0.0, {C5, E5, G5}, C5 - 24},
                                       {0.28, {C5, F5, A5}, F5 - 24},
                                       {0.56, {D5, G5, B5}, G5 - 24},
                                       {0.9, {E5, G5, C6}, C5 - 24}}};
    for (const auto& chord : chords) {
        // The first three chords last 0.5 s but are followed after 0.28 or 0.34 s, so they ring
        // into each other. The final one runs from 0.9 s to 2.4 s, exactly the track's end.
        double length = chord.at < 0.8 ? 0.5 : 1.5;
        for (int n : chord.notes) {
            Pluck(t, chord.at, NoteHz(n), length, 0.45);
            Bell(t, chord.at, NoteHz(n), length, 0.25, 1.0);
        }
        Tone(t, chord.at, NoteHz(chord.bass), NoteHz(chord.bass), length, 0.6, 0.01, 3);
    }
    Pad(t, 0.9, NoteHz(C6), 1.45, 0.2);
    Bell(t, 0.9, NoteHz(C7), 1.2, 0.25, 3.5);
    Bell(t, 1.0, NoteHz(E7), 1.0, 0.2, 3.5);
    return Finish(std::move(t));
}

Track Great() {
    Track t(1.1);
    for (int n : {C6, E6, G6})
        Bell(t, 0.0, NoteHz(n), 0.9, 0.5, 1.0);
    for (int i = 0; i < 3; ++i)
        Bell(t, 0.15 + 0.07 * i, NoteHz(G6 + 5 * i), 0.6, 0.3, 3.5);
    return Finish(std::move(t));
}

Track Coin() {
    Track t(0.3);
    Tone(t, 0.0, NoteHz(B5), NoteHz(B5), 0.07, 0.7, 0.001, 5);
    // The second note lies an octave and five semitones above the first and enters 5 ms before
    // that one ends.
    Tone(t, 0.065, NoteHz(E6 + 12), NoteHz(E6 + 12), 0.23, 0.7, 0.001, 3);
    return Finish(std::move(t), 0.6);
}

Track CoinDone() {
    Track t(0.6);
    Bell(t, 0.0, NoteHz(E6), 0.55, 0.7, 3.5);
    Bell(t, 0.0, NoteHz(B6), 0.55, 0.5, 3.5);
    // E7 - 12 is E6 again, so the pluck gives the lower bell a harder onset.
    Pluck(t, 0.0, NoteHz(E7 - 12), 0.3, 0.3);
    return Finish(std::move(t), 0.7);
}

// Background music: 8 bars at 120 beats a minute (16 s), C - Am - F - G, two
// bars each. The track wraps, so tails of the last bar sound under the first
// and the clip loops without a seam.
Track Music() {
    constexpr double kBeat = 0.5;
    Track t(32 * kBeat, /*wrap=*/true);
    struct Chord {
        std::array<int, 3> tones;  // from A4
        int bass;
    };
    const std::array<Chord, 4> chords{{{{C5 - 12, E5 - 12, G5 - 12}, C5 - 24},
                                       {{A4 - 12, C5 - 12, E5 - 12}, A4 - 24},
                                       {{A4 - 16, A4 - 12, C5 - 12}, A4 - 28},
                                       {{G5 - 24, B4 - 12, D5 - 12}, G5 - 36}}};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const Chord& chord = chords[c];
        double bar = 8.0 * kBeat * static_cast<double>(c);
        // A chord holds for 8 beats, 4 s, but its pads last 4.3 s: they overlap the next chord,
        // and those of the last chord wrap round under the first.
        for (int tone : chord.tones)
            Pad(t, bar, NoteHz(tone), 8 * kBeat + 0.3, 0.10);
        for (int beat = 0; beat < 8; beat += 2) {
            Tone(t, bar + beat * kBeat, NoteHz(chord.bass), NoteHz(chord.bass), 0.9, 0.35, 0.01, 3);
        }
        // Eighth-note arpeggio over the chord, an octave up.
        const std::array<int, 8> pattern{0, 1, 2, 3, 2, 1, 2, 3};
        for (int eighth = 0; eighth < 16; ++eighth) {
            // Step 3 is the chord's first tone two octaves up, so the C chord runs C5, E5, G5, C6,
            // G5, E5, G5, C6.
            int step = pattern[static_cast<std::size_t>(eighth % 8)];
            int tone =
                step == 3 ? chord.tones[0] + 24 : chord.tones[static_cast<std::size_t>(step)] + 12;
            double amp = eighth % 2 == 0 ? 0.16 : 0.11;
            Pluck(t, bar + eighth * kBeat / 2, NoteHz(tone), 0.6, amp);
        }
    }
    struct Note {
        double beat;
        int tone;
        double beats;
    };
    const std::array<Note, 20> melody{
        {{0, E5, 2},  {2, G5, 1},  {3, A5, 1},  {4, G5, 2},  {6, E5, 2},  {8, C5, 2},  {10, E5, 1},
         {11, D5, 1}, {12, C5, 2}, {14, A4, 2}, {16, F5, 2}, {18, A5, 1}, {19, G5, 1}, {20, F5, 2},
         {22, C5, 2}, {24, D5, 2}, {26, G5, 1}, {27, F5, 1}, {28, D5, 2}, {30, B4, 2}}};
    for (const Note& n : melody) {
        // The notes fill beats 0 to 32 without a gap. Each rings 0.6 s beyond its written length,
        // so the last one sounds on into the start of the loop.
        Bell(t, n.beat * kBeat, NoteHz(n.tone), n.beats * kBeat + 0.6, 0.22, 1.0);
    }
    // There is no FadeEdges here, unlike in the effects: faded ends would leave a dip at the loop
    // point.
    t.Normalise(kMusicPeak);
    return t;
}

using Recipe = std::function<Track()>;

// Built on first use and constant afterwards; its order is the order of SoundNames().
const std::vector<std::pair<std::string, Recipe>>& Recipes() {
    static const std::vector<std::pair<std::string, Recipe>> recipes = [] {
        std::vector<std::pair<std::string, Recipe>> list{
            {"bgm", Music},
            {"click", Click},
            {"gotoplay", GoToPlay},
            {"refresh", Refresh},
            {"dailyreward", DailyReward},
            {"openbox", OpenBox},
            {"game_word_right", WordRight},
            {"game_word_wrong", WordWrong},
            {"game_word_already", WordAlready},
            {"game_word_bonus", WordBonus},
            {"gamehint", GameHint},
            {"gamewin", GameWin},
            {"great", Great},
            {"coin", Coin},
            {"coindone", CoinDone},
        };
        for (int step = 0; step < 8; ++step) {
            // `step` is captured by value because the recipe runs long after the loop variable is
            // gone.
            list.emplace_back("slide" + std::to_string(step), [step] { return Slide(step); });
        }
        return list;
    }();
    return recipes;
}

}  // namespace

std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes())
        names.push_back(name);
    return names;
}

// Names must match exactly. The clip is rendered anew on each call, and as the noise is seeded
// from the voices' arguments, the same name gives the same samples.
std::optional<Track> RenderSound(std::string_view name) {
    for (const auto& [known, recipe] : Recipes()) {
        if (known == name) return recipe();
    }
    return std::nullopt;
}

}  // namespace tools
