// The game's effect sounds. Notes are MIDI numbers (60 = middle C).
#include "Instruments.h"
#include "Noise.h"
#include "Sounds.h"

#include <cmath>
#include <cstdio>

namespace soundgen {
namespace {

// Dice thrown on a tray: hard clicks of dice against dice, a few wooden
// thuds on the tray, slowing down as the dice settle.
Mixer DiceRoll(std::uint32_t seed)
{
    Mixer mixer;
    Noise random(seed);
    Whoosh(mixer, 0, 0.7, 0.15, seed + 1);
    for (double t = 0.005; t < 0.9; t += random.Between(0.015, 0.05) * (1 + 2.5 * t)) {
        const double level = std::pow(1 - t, 1.2) * random.Between(0.4, 1.0);
        Knock(mixer, t, random.Between(2200, 4200), level, random.Between(0.006, 0.015), seed + static_cast<std::uint32_t>(t * 1000));
        if (random.NextUnit() < 0.25) Knock(mixer, t, random.Between(280, 480), 0.8 * level, 0.03, seed + 7);
    }
    return mixer;
}

Mixer ButtonClick()
{
    Mixer mixer;
    Knock(mixer, 0, 1900, 1.0, 0.012, 3);
    Knock(mixer, 0.004, 950, 0.4, 0.02, 5);
    return mixer;
}

Mixer Ready()
{
    Mixer mixer;
    Chime(mixer, 0, 76, 0.6, 1.0);
    Chime(mixer, 0.25, 81, 0.7, 1.0);
    mixer.Reverb(0.2);
    return mixer;
}

Mixer Start()
{
    Mixer mixer;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Chime(mixer, 0.06 * i, notes[i], i == 3 ? 0.9 : 0.4, 1.0);
    Pluck(mixer, 0.18, 72, 0.8, 0.6, 0.7);
    mixer.Reverb(0.25);
    return mixer;
}

Mixer DiceSelect()
{
    Mixer mixer;
    Pop(mixer, 0, 520, 880, 0.09, 1.0);
    Knock(mixer, 0, 2600, 0.3, 0.006, 9);
    return mixer;
}

Mixer DiceUnselect()
{
    Mixer mixer;
    Pop(mixer, 0, 820, 480, 0.09, 1.0);
    return mixer;
}

// The dice fly into the kept row and land there.
Mixer DiceMove()
{
    Mixer mixer;
    Whoosh(mixer, 0, 0.38, 1.0, 13);
    Knock(mixer, 0.34, 1200, 0.4, 0.01, 17);
    return mixer;
}

Mixer ScoreSuccess()
{
    Mixer mixer;
    Chime(mixer, 0, 88, 0.8, 1.0);
    Chime(mixer, 0.07, 95, 0.9, 0.8);
    mixer.Reverb(0.25);
    return mixer;
}

// A zero written into the sheet: two dull low plucks, falling.
Mixer ScoreFail()
{
    Mixer mixer;
    Pluck(mixer, 0, 55, 0.35, 1.0, 0.2);
    Pluck(mixer, 0.14, 50, 0.45, 1.0, 0.2);
    return mixer;
}

// Five of a kind: a cascade of bells over a held major chord, with sparkles.
Mixer YatzySuccess()
{
    Mixer mixer;
    const int cascade[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) Chime(mixer, 0.07 * i, cascade[i], 0.7, 0.8, 3.5);
    for (int note : {60, 64, 67, 72}) Pad(mixer, 0.4, note, 1.1, 0.25);
    Noise random(29);
    for (double t = 0.5; t < 1.4; t += random.Between(0.06, 0.14)) {
        Chime(mixer, t, 96 + 12 * random.NextUnit(), 0.3, 0.25, 3.5);
    }
    mixer.Reverb(0.3);
    return mixer;
}

Mixer SubBonusSuccess()
{
    Mixer mixer;
    const int notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) Chime(mixer, 0.09 * i, notes[i], 1.0, 1.0);
    Chime(mixer, 0.4, 95, 0.8, 0.6);
    mixer.Reverb(0.3);
    return mixer;
}

// Little time left: a soft double beep.
Mixer TimeAlarm()
{
    Mixer mixer;
    Beep(mixer, 0, 81, 0.11, 1.0);
    Beep(mixer, 0.18, 81, 0.11, 1.0);
    return mixer;
}

// Time is up: a ding-dong of two bells.
Mixer TimesUp()
{
    Mixer mixer;
    Chime(mixer, 0, 76, 1.2, 1.0, 3.5);
    Chime(mixer, 0.4, 72, 1.4, 1.0, 3.5);
    mixer.Reverb(0.3);
    return mixer;
}

// A short falling phrase settling on a quiet chord.
Mixer GameOver()
{
    Mixer mixer;
    const int notes[] = {67, 65, 62, 59};
    for (int i = 0; i < 4; ++i) Pluck(mixer, 0.22 * i, notes[i], i == 3 ? 1.0 : 0.4, 1.0, 0.4);
    for (int note : {55, 59, 62}) Pad(mixer, 0.66, note, 0.9, 0.2);
    mixer.Reverb(0.3);
    return mixer;
}

// The sheet is complete: a rising fanfare ending on a held chord.
Mixer GameComplete()
{
    Mixer mixer;
    const struct { double time; int note; double length; } phrase[] = {
        {0, 67, 0.3}, {0.14, 72, 0.3}, {0.28, 76, 0.3}, {0.42, 79, 0.5}, {0.7, 76, 0.3}, {0.84, 84, 1.2}};
    for (const auto& step : phrase) {
        Pluck(mixer, step.time, step.note, step.length, 1.0, 0.6);
        Chime(mixer, step.time, step.note + 12, step.length, 0.3);
    }
    for (int note : {72, 76, 79}) Pad(mixer, 0.84, note, 1.2, 0.25);
    mixer.Reverb(0.3);
    return mixer;
}

// The result overlay: a soft swell resolving from F major to C major.
Mixer Result()
{
    Mixer mixer;
    for (int note : {65, 69, 72}) Pad(mixer, 0, note, 0.8, 0.4);
    for (int note : {64, 67, 72}) Pad(mixer, 0.6, note, 1.2, 0.4);
    Chime(mixer, 0.7, 84, 1.0, 0.5);
    mixer.Reverb(0.3);
    return mixer;
}

// Merge chains: each further link one step higher on a major pentatonic scale.
Mixer Combo(int step)
{
    static const int scale[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
    const int note = scale[step - 1];
    Mixer mixer;
    Pluck(mixer, 0, note, 0.45, 1.0, 0.55 + 0.03 * step);
    Chime(mixer, 0, note + 12, 0.35, 0.35);
    mixer.Reverb(0.15);
    return mixer;
}

std::string ComboName(int step)
{
    char name[16];
    std::snprintf(name, sizeof name, "combo_%02d", step);
    return name;
}

} // namespace

std::vector<Sound> EffectSounds()
{
    std::vector<Sound> sounds = {
        {"button_click", 0.5, ButtonClick},
        {"ready", 0.6, Ready},
        {"start", 0.7, Start},
        {"dice_roll", 0.6, [] { return DiceRoll(11); }},
        {"dice_roll-2", 0.6, [] { return DiceRoll(23); }},
        {"dice_roll-3", 0.6, [] { return DiceRoll(37); }},
        {"dice_select", 0.55, DiceSelect},
        {"dice_unselect", 0.45, DiceUnselect},
        {"dice_move", 0.5, DiceMove},
        {"score_success", 0.65, ScoreSuccess},
        {"score_fail", 0.55, ScoreFail},
        {"yatzy_success", 0.7, YatzySuccess},
        {"subbonus_success", 0.65, SubBonusSuccess},
        {"time_alam", 0.5, TimeAlarm},
        {"timesup", 0.65, TimesUp},
        {"gameover", 0.6, GameOver},
        {"game_complete", 0.7, GameComplete},
        {"result", 0.55, Result},
    };
    for (int step = 1; step <= 10; ++step) {
        sounds.push_back({ComboName(step), 0.55 + 0.01 * step, [step] { return Combo(step); }});
    }
    return sounds;
}

} // namespace soundgen
