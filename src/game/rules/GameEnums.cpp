/*
 * Turns enum values into fixed names and a mode text into an enum value, without shared state. The
 * JSON reader of match logs compares end reasons with these names, so renaming one makes logs
 * written earlier unreadable.
 */
#include "game/rules/GameEnums.h"

namespace brindo {

const char* ToString(GameOverReason reason)
{
    switch (reason) {
    case GameOverReason::None: return "None";
    case GameOverReason::TimeUp: return "TimeUp";
    case GameOverReason::Clear: return "Clear";
    case GameOverReason::Force: return "Force";
    case GameOverReason::GameOver: return "GameOver";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "None";
}

const char* ToString(ParticleType type)
{
    switch (type) {
    case ParticleType::None: return "None";
    case ParticleType::NormalDamage: return "NormalDamage";
    case ParticleType::AdditiveDamage: return "AdditiveDamage";
    case ParticleType::CriticalDamage: return "CriticalDamage";
    case ParticleType::WaterMoveSplash: return "WaterMoveSplash";
    case ParticleType::WaterReady: return "WaterReady";
    case ParticleType::WaterJumping: return "WaterJumping";
    }
    return "None";
}

std::optional<eGameMode> GameModeFromParameter(std::string_view text)
{
    // The comparison is exact and case-sensitive, so "Dice" gives none.
    if (text == "dice") return eGameMode::Dice;
    if (text == "merge") return eGameMode::BlockMerge;
    return std::nullopt;
}

} // namespace brindo
