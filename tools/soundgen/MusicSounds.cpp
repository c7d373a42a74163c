// The background music: seamless loops of soft pads, a plucked arpeggio, a
// round bass and a gentle melody over a chord progression. Notes are MIDI
// numbers (60 = middle C); times in the melody are in beats.
#include "Instruments.h"
#include "Sounds.h"

#include <cstdint>

namespace soundgen {
namespace {

struct MelodyNote {
    double beat;
    double beats;
    int note;
};

enum class Voice { Bell, Pluck };

struct Song {
    double bpm;
    int beatsPerChord;
    std::vector<std::vector<int>> chords;
    std::vector<int> bass;
    // Chord-note index for each arpeggio step (an eighth note).
    std::vector<int> arpeggio;
    std::vector<MelodyNote> melody;
    Voice melodyVoice;
    bool hats;
};

void RenderChords(Mixer& mixer, const Song& song, double beat)
{
    const double chordLength = song.beatsPerChord * beat;
    for (std::size_t c = 0; c < song.chords.size(); ++c) {
        const std::vector<int>& chord = song.chords[c];
        const double start = c * chordLength;
        // Pads overlap the next chord a little; a loop wraps the last one onto the first.
        for (int note : chord) Pad(mixer, start, note, chordLength + 0.3, 0.16);
        for (int b = 0; b < song.beatsPerChord; b += 2) Bass(mixer, start + b * beat, song.bass[c], 1.8 * beat, 0.5);
        const int steps = song.beatsPerChord * 2;
        for (int step = 0; step < steps; ++step) {
            const int index = song.arpeggio[step % song.arpeggio.size()];
            Pluck(mixer, start + step * beat / 2, chord[index % chord.size()] + 12, 1.5 * beat, 0.22, 0.45);
        }
    }
}

void RenderMelody(Mixer& mixer, const Song& song, double beat)
{
    for (const MelodyNote& note : song.melody) {
        const double start = note.beat * beat;
        const double length = note.beats * beat + 0.4;
        if (song.melodyVoice == Voice::Bell) Chime(mixer, start, note.note, length, 0.35);
        else Pluck(mixer, start, note.note, length, 0.4, 0.6);
    }
}

Mixer Render(const Song& song)
{
    const double beat = 60.0 / song.bpm;
    const int beats = song.beatsPerChord * static_cast<int>(song.chords.size());
    Mixer mixer(Wrap::Loop, beats * beat);
    RenderChords(mixer, song, beat);
    RenderMelody(mixer, song, beat);
    if (song.hats) {
        for (int b = 0; b < beats; ++b) Hat(mixer, (b + 0.5) * beat, 0.05, static_cast<std::uint32_t>(b + 1));
    }
    mixer.Reverb(0.3);
    return mixer;
}

// Unhurried and warm: C, Am, F, G, C, Am, Dm, G with a bell melody (19.2 s).
const Song TITLE = {
    .bpm = 100,
    .beatsPerChord = 4,
    .chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
               {60, 64, 67}, {57, 60, 64}, {50, 53, 57}, {55, 59, 62}},
    .bass = {48, 45, 41, 43, 48, 45, 38, 43},
    .arpeggio = {0, 2, 1, 2, 0, 2, 1, 2},
    .melody = {{0, 1.5, 76}, {1.5, 0.5, 79}, {2, 1, 81}, {3, 1, 79},
               {4, 2, 76}, {6, 2, 72},
               {8, 1.5, 81}, {9.5, 0.5, 79}, {10, 1, 77}, {11, 1, 76},
               {12, 3, 74},
               {16, 1.5, 76}, {17.5, 0.5, 79}, {18, 1, 84}, {19, 1, 83},
               {20, 2, 81}, {22, 2, 76},
               {24, 1, 77}, {25, 1, 76}, {26, 1, 74}, {27, 1, 81},
               {28, 2, 79}, {30, 1, 74}, {31, 1, 71}},
    .melodyVoice = Voice::Bell,
    .hats = false,
};

// Light and moving for the match: Am, F, C, G twice, plucked tune, soft hats (16 s).
const Song INGAME = {
    .bpm = 120,
    .beatsPerChord = 4,
    .chords = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62},
               {57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}},
    .bass = {45, 41, 48, 43, 45, 41, 48, 43},
    .arpeggio = {0, 1, 2, 1, 0, 1, 2, 1},
    .melody = {{0, 0.5, 81}, {0.5, 0.5, 84}, {1, 1, 88}, {2, 0.5, 86}, {2.5, 0.5, 84}, {3, 1, 81},
               {4, 1.5, 84}, {5.5, 0.5, 81}, {6, 2, 77},
               {8, 0.5, 79}, {8.5, 0.5, 81}, {9, 1, 84}, {10, 1, 88}, {11, 1, 86},
               {12, 2, 83}, {14, 1, 79},
               {16, 0.5, 81}, {16.5, 0.5, 84}, {17, 1, 88}, {18, 0.5, 86}, {18.5, 0.5, 84}, {19, 1, 81},
               {20, 1, 81}, {21, 1, 84}, {22, 2, 89},
               {24, 1, 88}, {25, 0.5, 86}, {25.5, 0.5, 84}, {26, 2, 79},
               {28, 1, 81}, {29, 1, 83}, {30, 1, 86}, {31, 1, 83}},
    .melodyVoice = Voice::Pluck,
    .hats = true,
};

// Calm and dreamy for the tournament lobby: seventh chords and sparse bells (17.1 s).
const Song MENU = {
    .bpm = 84,
    .beatsPerChord = 4,
    .chords = {{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60},
               {48, 52, 55, 59}, {46, 50, 53, 57}, {48, 52, 55, 60}},
    .bass = {41, 40, 38, 36, 34, 36},
    .arpeggio = {0, 2, 3, 1},
    .melody = {{0, 2, 81}, {2, 2, 79}, {4, 2, 79}, {6, 2, 76}, {8, 3, 77},
               {12, 2, 76}, {14, 2, 74}, {16, 2, 74}, {18, 2, 77}, {20, 2, 76}, {22, 2, 79}},
    .melodyVoice = Voice::Bell,
    .hats = false,
};

} // namespace

std::vector<Sound> MusicSounds()
{
    return {
        {"bgm_title", 0.5, [] { return Render(TITLE); }},
        {"bgm_ingame", 0.5, [] { return Render(INGAME); }},
        {"bgm_menu", 0.5, [] { return Render(MENU); }},
    };
}

} // namespace soundgen
