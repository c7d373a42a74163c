// MatchMoveLog: what the player did in one match, as plain data: the play
// time, the seeds of the thirteen per-turn dice streams, every move with the
// match-clock second it was made at, and how the match ended with the score
// the game submitted. It is enough to recompute the whole match
// (MatchVerifier) and to play it again.
#pragma once

#include "game/rules/GameEnums.h"
#include "game/rules/ScoreRules.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brindo {

enum class MatchMoveKind { Roll, Hold, Release, Write, Pause, Resume, Finish };

[[nodiscard]] const char* ToString(MatchMoveKind kind);

struct MatchMove {
    MatchMoveKind kind = MatchMoveKind::Roll;
    // Seconds of the match clock since it started.
    double time = 0;
    // Hold, Release: the kept slot, 0 to 4 from the left.
    int slot = 0;
    // Write: the row and the points and Yatzy bonus the game gave it.
    eSectionItemType row = eSectionItemType::Dice_1;
    int points = 0;
    int bonus = 0;
    // Roll: the faces thrown, one per die that was not held, in slot order.
    DiceFaces faces{};
    int faceCount = 0;

    [[nodiscard]] static MatchMove Of(MatchMoveKind kind, double time = 0);
    [[nodiscard]] static MatchMove Roll(std::span<const int> faces, double time = 0);
    // A Hold, or a Release when `held` is false.
    [[nodiscard]] static MatchMove Hold(int slot, bool held, double time = 0);
    [[nodiscard]] static MatchMove Write(eSectionItemType row, int points, int bonus, double time = 0);
};

struct MatchLogEnd {
    GameOverReason reason = GameOverReason::None;
    double time = 0;
    // The match clock's remaining seconds at the end (the time bonus counts them).
    float timeLeft = 0;
    // The score the game submitted.
    int score = 0;
};

struct MatchMoveLog {
    int playTime = 0;
    std::vector<std::int32_t> seeds;
    std::vector<MatchMove> moves;
    MatchLogEnd end;
};

} // namespace brindo
