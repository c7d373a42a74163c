/*
 * Gives the rule numbers declared in the header their storage and starting values. They are
 * mutable statics, so a changed value reaches code that reads it afterwards but not a copy taken
 * before. The numbers are set before any code runs, while the strings may be built during
 * start-up, so the initialiser of a static in another source file must not read them.
 */
#include "game/rules/GameDefine.h"

namespace brindo {

// Entries stand in eLanguage order, 0 for English to 7 for Indonesian; aLanguageName must keep the
// same order.
std::array<std::string, 8> GameDefine::aLanguage = {
    "English", "Korean", "Chinese (Simplified)", "Japanese", "Spanish", "Portuguese", "Vietnamese", "Indonesian"};
std::array<std::string, 8> GameDefine::aLanguageName = {
    "English", "한국어", "简体字", "日本語", "Español", "Portugués", "tiếng Việt", "Bahasa Indonesia"};
int GameDefine::PLAY_TIME = 300;
eGameMode GameDefine::GAME_MODE = eGameMode::Dice;
// One less than the 14 sheet rows, because the sub-total row is never written.
int GameDefine::MAX_TURN_COUNT = 13;
int GameDefine::BONUS_SUB_TOTAL_COUNT = 63;
int GameDefine::MIN_DICE_COUNT = 1;
int GameDefine::MAX_DICE_COUNT = 6;
int GameDefine::MAX_ROLL_COUNT = 3;
int GameDefine::SCORE_SUB_TOTAL_BONUS = 50;
int GameDefine::SCORE_FULL_HOUSE = 30;
int GameDefine::SCORE_SMALL_STRAIGHT = 40;
int GameDefine::SCORE_LARGE_STRAIGHT = 50;
int GameDefine::SCORE_YATZY = 70;
int GameDefine::SCORE_YATZY_BONUS = 100;
float GameDefine::REMAIN_TIME_PER_BONUS = 1.0f / 3.0f;
float GameDefine::DICE_ROLL_DURATION = 2.0f;
float GameDefine::DICE_MOVE_DURATION = 0.3f;
std::string GameDefine::KEY_PROGRESSION_PLAYER_DATA_YATZY_COUNT = "yatzy_count_test";
int GameDefine::MAX_BOARD_ROW = 5;
int GameDefine::MAX_BOARD_COL = 5;
int GameDefine::START_NUMBER_BLOCK_POS_X = 2;
int GameDefine::MAX_BLOCK_NUMBER = 2048;
int GameDefine::MAX_BLOCK_NUMBER_BONUS = 50000;
int GameDefine::COMBO_PER_BONUS = 100;
int GameDefine::MERGE_PER_BONUS = 10;
int GameDefine::CREATE_NUMBER_LIST_COUNT = 200;
int GameDefine::ADD_CREATE_NUMBER_LIST_COUNT = 10;
int GameDefine::MERGED_BLOCK_SORTING_ORDER = 0;
int GameDefine::NEXT_BLOCK_VIEW_COUNT = 3;
float GameDefine::BLOCK_NORMAL_DOWN_SPEED = 0.5f;
float GameDefine::MERGE_DURATION = 0.2f;
float GameDefine::MOVE_DOWN_DURATION_AFTER_MERGE = 0.2f;

int GameDefines::LimitedTime = 300;

} // namespace brindo
