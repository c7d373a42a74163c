// DiceMatch: one timed Yatzy match as plain state — the turn, the rolls
// left, the five kept faces and their holds, the written rows, the upper
// sub-total and its bonus, the Yatzies and their bonuses, the time bonus and
// the end reason. It takes the moves and tells its listener what each one
// did; an impossible move is refused with a DiceMatchError and changes
// nothing.
//
// The faces of a roll are drawn by the caller (from the turn's random
// stream) and handed to Roll; they land in the kept row with Land, which
// ends the roll. The match ends by time or by force through End, or with
// the clear that the last written row asks for (SheetCompleted) and that the
// caller confirms with End(Clear).
#pragma once

#include "game/rules/DiceMatchEvents.h"
#include "game/rules/GameEnums.h"
#include "game/rules/ScoreRules.h"

#include <array>
#include <functional>
#include <span>
#include <stdexcept>

namespace brindo {

class DiceMatchError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class DiceMatch {
public:
    static constexpr int DICE_COUNT = 5;
    // Where a turn stands: before its first roll, while a roll flies, between rolls.
    enum class Phase { Ready, Rolling, Choosing };
    using Listener = std::function<void(const DiceMatchEvent&)>;

    // The listener hears every event, synchronously and in order.
    explicit DiceMatch(Listener listener = {});

    [[nodiscard]] int Turn() const { return _turn; }
    [[nodiscard]] int RollsLeft() const { return _rollsLeft; }
    [[nodiscard]] Phase phase() const { return _phase; }
    // The kept faces; 0 = an empty slot (before the first roll, and the rolled slots while they fly).
    [[nodiscard]] const DiceFaces& Faces() const { return _faces; }
    [[nodiscard]] bool IsHeld(int slot) const;
    [[nodiscard]] int UnheldCount() const;

    [[nodiscard]] bool IsWritten(eSectionItemType row) const;
    [[nodiscard]] int Points(eSectionItemType row) const;
    // The row was written with a Yatzy bonus.
    [[nodiscard]] bool HasYatzyBonus(eSectionItemType row) const;
    // What the row would give for the kept faces: -1 before the turn's roll
    // has landed, for a written row and once the match is over (the
    // sub-total row previews 0 and is never written).
    [[nodiscard]] int Preview(eSectionItemType row) const;
    // The Yatzy bonus writing the row would add now (0 or SCORE_YATZY_BONUS).
    [[nodiscard]] int YatzyBonusOffer(eSectionItemType row) const;
    // The written points of the six upper rows.
    [[nodiscard]] int UpperSubTotal() const;
    [[nodiscard]] bool IsSubTotalBonusEarned() const;
    [[nodiscard]] bool IsSubTotalBonusGranted() const { return _subTotalBonusGranted; }
    // Rolls whose five kept faces were equal.
    [[nodiscard]] int YatzyCount() const { return _yatzyCount; }
    [[nodiscard]] int YatzyBonusTotal() const { return _yatzyBonusTotal; }
    [[nodiscard]] int TimeBonus() const { return _timeBonus; }
    // Every score the match added.
    [[nodiscard]] int Score() const { return _score; }
    [[nodiscard]] GameOverReason EndReason() const { return _endReason; }
    [[nodiscard]] bool IsEnded() const { return _endReason != GameOverReason::None; }
    // Every row but the sub-total holds points.
    [[nodiscard]] bool IsSheetComplete() const;

    [[nodiscard]] bool CanRoll() const;
    [[nodiscard]] bool CanHold(int slot) const;
    [[nodiscard]] bool CanWrite(eSectionItemType row) const;

    // Throws the unheld dice with these faces, one per unheld slot in slot order.
    void Roll(std::span<const int> faces);
    // The thrown dice have landed: their faces fill the unheld slots.
    void Land();
    void SetHold(int slot, bool hold);
    // Writes the row with its preview (and any Yatzy bonus) and ends the turn.
    // A row can still be written after the time ran out, as long as the last
    // roll of the turn had landed.
    void Write(eSectionItemType row);
    // Adds the earned upper sub-total bonus (once; also after the end).
    void GrantSubTotalBonus();
    // Ends the match; `timeBonus` counts with a clear. A second end is
    // refused, except a clear after the time ran out (AcceptsEnding).
    void End(GameOverReason reason, int timeBonus = 0);

private:
    void Refuse(bool refused, const char* why) const;
    void AddScore(int score, ScoreType type);
    void NextTurn();
    void Emit(const DiceMatchEvent& event) const;
    [[nodiscard]] bool IsOpen(eSectionItemType row) const;
    [[nodiscard]] bool HasPreview(eSectionItemType row) const;

    Listener _listener;
    int _turn = 0;
    int _rollsLeft = 0;
    Phase _phase = Phase::Ready;
    DiceFaces _faces{};
    std::array<bool, DICE_COUNT> _holds{};
    // The roll in flight: the slots that were not held when it was thrown, and their faces.
    std::array<int, DICE_COUNT> _thrownSlots{};
    DiceFaces _thrown{};
    int _thrownCount = 0;
    std::array<bool, SECTION_ITEM_COUNT> _written{};
    std::array<int, SECTION_ITEM_COUNT> _points{};
    std::array<bool, SECTION_ITEM_COUNT> _yatzyBonus{};
    bool _subTotalBonusGranted = false;
    int _yatzyCount = 0;
    int _yatzyBonusTotal = 0;
    int _timeBonus = 0;
    int _score = 0;
    GameOverReason _endReason = GameOverReason::None;
};

} // namespace brindo
