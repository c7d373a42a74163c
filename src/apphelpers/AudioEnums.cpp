// Names of the sounds and buses, as the audio manager knows them.
#include "apphelpers/AudioEnums.h"

namespace brindo {

// Turns enum values into the exact text used as sound group and bus names, so a renamed value
// needs its string changed too. The switches have no default label, which lets compiler warnings
// point out a value without a case.
const char* ToString(Bgm bgm)
{
    switch (bgm) {
    case Bgm::None: return "None";
    case Bgm::bgm_title: return "bgm_title";
    case Bgm::bgm_ingame: return "bgm_ingame";
    }
    // Reached only by a number cast to Bgm that matches no case, such as 3.
    return "None";
}

const char* ToString(Fx fx)
{
    switch (fx) {
    case Fx::None: return "None";
    case Fx::button_click: return "button_click";
    case Fx::ready: return "ready";
    case Fx::start: return "start";
    case Fx::dice_roll: return "dice_roll";
    case Fx::dice_select: return "dice_select";
    case Fx::dice_unselect: return "dice_unselect";
    case Fx::dice_move: return "dice_move";
    case Fx::score_success: return "score_success";
    case Fx::score_fail: return "score_fail";
    case Fx::yatzy_success: return "yatzy_success";
    case Fx::subbonus_success: return "subbonus_success";
    case Fx::time_alam: return "time_alam";
    case Fx::timesup: return "timesup";
    case Fx::gameover: return "gameover";
    case Fx::game_complete: return "game_complete";
    case Fx::result: return "result";
    }
    return "None";
}

const char* ToString(Bus bus)
{
    switch (bus) {
    case Bus::bgm: return "bgm";
    case Bus::fx: return "fx";
    }
    // An unmatched bus falls back to effects, unlike sounds, which fall back to "None".
    return "fx";
}

} // namespace brindo
