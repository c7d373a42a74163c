// The catalogue of the game's sounds: one entry per WAV file the generator
// writes. A name "x-2" is the second variation of the sound group "x".
#pragma once

#include "Mixer.h"

#include <functional>
#include <string>
#include <vector>

namespace soundgen {

struct Sound {
    std::string name;
    // Loudest sample after normalising, 0..1.
    double peak = 0.6;
    std::function<Mixer()> render;
};

// Interface sounds, dice, scoring, match start and end, the combo series.
[[nodiscard]] std::vector<Sound> EffectSounds();

// The background music loops.
[[nodiscard]] std::vector<Sound> MusicSounds();

} // namespace soundgen
