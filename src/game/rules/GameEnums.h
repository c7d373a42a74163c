// The game's enumerations. Names and values are fixed: several are shown
// by name or used as indices (sheet rows, languages, sprite names).
#pragma once

#include <optional>
#include <string_view>

namespace brindo {

// The 14 rows of the score sheet in sheet order; the value is the row index.
enum class eSectionItemType {
    Dice_1 = 0,
    Dice_2 = 1,
    Dice_3 = 2,
    Dice_4 = 3,
    Dice_5 = 4,
    Dice_6 = 5,
    SubTotalBonus = 6,
    Multix3 = 7,
    Multix4 = 8,
    FullHouse = 9,
    Small = 10,
    Large = 11,
    Yatzy = 12,
    Chance = 13,
};
inline constexpr int SECTION_ITEM_COUNT = 14;

enum class GameOverReason { None = 0, TimeUp = 1, Clear = 2, Force = 3, GameOver = 4 };

enum class ScoreType { Section = 0, SubTotalBonus = 1, YatzyBonus = 2, Time = 3, Merge = 4, Combo = 5, Make2048 = 6 };
inline constexpr int SCORE_TYPE_COUNT = 7;

// The judgement word shown when a row is written.
enum class eImageText { Oops = 0, Good = 1, Great = 2, Perfect = 3 };

enum class eLanguage {
    None = -1,
    English = 0,
    Korean = 1,
    ChineseSimplified = 2,
    Japanese = 3,
    Spanish = 4,
    Portuguese = 5,
    Vietnamese = 6,
    Indonesian = 7,
    MAX = 8,
};

enum class eNumberType {
    Number_2 = 2,
    Number_4 = 4,
    Number_8 = 8,
    Number_16 = 16,
    Number_32 = 32,
    Number_64 = 64,
    Number_128 = 128,
    Number_256 = 256,
    Number_512 = 512,
    Number_1024 = 1024,
    Number_2048 = 2048,
};

enum class eMergeDirect { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

// The game a match plays: the dice, or the block-merge board.
enum class eGameMode { Dice = 0, BlockMerge = 1 };

enum class ParticleType {
    None = 0,
    NormalDamage = 1,
    AdditiveDamage = 2,
    CriticalDamage = 3,
    WaterMoveSplash = 4,
    WaterReady = 5,
    WaterJumping = 6,
};

// Names of the values whose names are shown or used as resource names.
const char* ToString(GameOverReason reason);
const char* ToString(ParticleType type);

// A tournament's "mode" parameter: "dice" or "merge"; none for any other text.
std::optional<eGameMode> GameModeFromParameter(std::string_view text);

} // namespace brindo
