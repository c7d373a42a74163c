// What a dice match tells its listener, one event per thing that happened,
// in the order it happened.
#pragma once

#include "game/rules/GameEnums.h"
#include "game/rules/ScoreRules.h"

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace brindo {

// A match was prepared with the seeds of its per-turn random streams, in turn order.
struct DiceMatchBegan {
    std::vector<std::int32_t> seeds;
};

// Dice were thrown: one face drawn per die that was not held, in slot
// order (the first `thrown` of `drawn`). They land later (DiceRolled).
struct DiceThrown {
    int turn = 0;
    DiceFaces drawn{};
    int thrown = 0;
};

// The thrown dice of a roll have landed.
struct DiceRolled {
    int turn = 0;
    // The faces drawn, in throw order (one per die that was not held): the first `thrown` of `drawn`.
    DiceFaces drawn{};
    int thrown = 0;
    // The five kept faces after the landing.
    DiceFaces kept{};

    [[nodiscard]] std::span<const int> faces() const { return std::span(drawn).first(static_cast<std::size_t>(thrown)); }
};

// A kept die was held or released.
struct DiceHeld {
    int slot = 0;
    bool held = false;
};

// A row was written.
struct RowWritten {
    eSectionItemType row = eSectionItemType::Dice_1;
    int points = 0;
    int bonus = 0;
};

// Points that count.
struct ScoreAdded {
    int score = 0;
    ScoreType type = ScoreType::Section;
};

// A turn was scored; `turns` is the number of written rows.
struct TurnScored {
    int turns = 0;
};

// The next turn starts with every roll left and an empty kept row.
struct TurnStarted {
    int turn = 0;
};

// Every row is written: the match asks to end with a clear.
struct SheetCompleted {};

struct MatchEnded {
    GameOverReason reason = GameOverReason::None;
};

using DiceMatchEvent =
    std::variant<DiceThrown, DiceRolled, DiceHeld, RowWritten, ScoreAdded, TurnScored, TurnStarted, SheetCompleted, MatchEnded>;

} // namespace brindo
