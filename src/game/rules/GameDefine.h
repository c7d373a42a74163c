// GameDefine and GameDefines: every rule number of the game. Other code
// reads these by name and never writes numbers of its own. They are plain
// statics; only PLAY_TIME and GAME_MODE (each tournament match), MAX_BOARD_COL/ROW (the
// title's start) and NEXT_BLOCK_VIEW_COUNT (the block board) change at run
// time, so read those when needed instead of caching them.
#pragma once

#include "game/rules/GameEnums.h"

#include <array>
#include <string>

namespace brindo {

struct GameDefine {
    static std::array<std::string, 8> aLanguage;
    static std::array<std::string, 8> aLanguageName;
    static int PLAY_TIME;
    static eGameMode GAME_MODE;
    static int MAX_TURN_COUNT;
    static int BONUS_SUB_TOTAL_COUNT;
    static int MIN_DICE_COUNT;  // lowest face value
    static int MAX_DICE_COUNT;  // highest face value
    static int MAX_ROLL_COUNT;
    static int SCORE_SUB_TOTAL_BONUS;
    static int SCORE_FULL_HOUSE;
    static int SCORE_SMALL_STRAIGHT;
    static int SCORE_LARGE_STRAIGHT;
    static int SCORE_YATZY;
    static int SCORE_YATZY_BONUS;
    static float REMAIN_TIME_PER_BONUS;  // the float nearest one third (bits 3EAAAAAB)
    static float DICE_ROLL_DURATION;
    static float DICE_MOVE_DURATION;
    static std::string KEY_PROGRESSION_PLAYER_DATA_YATZY_COUNT;
    static int MAX_BOARD_ROW;
    static int MAX_BOARD_COL;
    static int START_NUMBER_BLOCK_POS_X;
    static int MAX_BLOCK_NUMBER;
    static int MAX_BLOCK_NUMBER_BONUS;
    static int COMBO_PER_BONUS;
    static int MERGE_PER_BONUS;
    static int CREATE_NUMBER_LIST_COUNT;
    static int ADD_CREATE_NUMBER_LIST_COUNT;
    static int MERGED_BLOCK_SORTING_ORDER;
    static int NEXT_BLOCK_VIEW_COUNT;
    static float BLOCK_NORMAL_DOWN_SPEED;
    static float MERGE_DURATION;
    static float MOVE_DOWN_DURATION_AFTER_MERGE;

    static constexpr const char* KEY_LANGUAGE_INDEX = "KEY_LANGUAGE_INDEX";
};

struct GameDefines {
    static int LimitedTime;
    static constexpr const char* PeriodScoreBundleName = "PeriodScore.json";
    static constexpr const char* MergePeriodScoreBundleName = "MergePeriodScore.json";
    static constexpr int GamePlayCountForAppReview = 15;
    static constexpr int ExampleScore = 100;
    static constexpr const char* WithId_CheatMode = "CheatMode";
};

} // namespace brindo
