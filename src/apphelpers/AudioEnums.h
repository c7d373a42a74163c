// The game's sounds and buses. A value's name is the name of its sound
// group in the audio manager ("bgm_title", "button_click") or of its bus.
#pragma once

namespace brindo {

enum class Bgm { None = 0, bgm_title = 1, bgm_ingame = 2 };

enum class Fx {
    None = 0,
    button_click = 1,
    ready = 2,
    start = 3,
    dice_roll = 4,
    dice_select = 5,
    dice_unselect = 6,
    dice_move = 7,
    score_success = 8,
    score_fail = 9,
    yatzy_success = 10,
    subbonus_success = 11,
    time_alam = 12,
    timesup = 13,
    gameover = 14,
    game_complete = 15,
    result = 16,
};

enum class Bus { bgm = 0, fx = 1 };

[[nodiscard]] const char* ToString(Bgm bgm);
[[nodiscard]] const char* ToString(Fx fx);
[[nodiscard]] const char* ToString(Bus bus);

} // namespace brindo
