/*
 * Keeps the state of a five-dice score sheet and reports what happens to a listener as events. A
 * turn goes from Ready through Rolling to Choosing: Roll takes faces drawn by the caller, Land
 * reveals them, and Write scores a row and starts the next turn; a reroll leads from Choosing back
 * to Rolling. The Can queries tell what is allowed now, while the actions check for themselves and
 * throw DiceMatchError before they change anything.
 */
#include "game/rules/DiceMatch.h"

#include "game/rules/GameDefine.h"
#include "game/rules/MatchEnding.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace brindo {
namespace {

// UpperSubTotal adds up rows 0 to 5, so the upper rows must stay first in the order of
// eSectionItemType.
constexpr int UPPER_ROW_COUNT = 6;

std::size_t At(eSectionItemType row) { return static_cast<std::size_t>(row); }

// Guards the array lookups: a value cast from a number such as -1 counts as no row instead of
// indexing out of bounds.
bool IsRow(eSectionItemType row)
{
    const int index = static_cast<int>(row);
    return index >= 0 && index < SECTION_ITEM_COUNT;
}

} // namespace

DiceMatch::DiceMatch(Listener listener) : _listener(std::move(listener)), _rollsLeft(GameDefine::MAX_ROLL_COUNT) {}

bool DiceMatch::IsHeld(int slot) const { return slot >= 0 && slot < DICE_COUNT && _holds[static_cast<std::size_t>(slot)]; }

int DiceMatch::UnheldCount() const { return static_cast<int>(std::count(_holds.begin(), _holds.end(), false)); }

bool DiceMatch::IsWritten(eSectionItemType row) const { return IsRow(row) && _written[At(row)]; }

int DiceMatch::Points(eSectionItemType row) const { return IsRow(row) ? _points[At(row)] : 0; }

bool DiceMatch::HasYatzyBonus(eSectionItemType row) const { return IsRow(row) && _yatzyBonus[At(row)]; }

// Tells whether the row is free, whatever the phase or the end of the match. SubTotalBonus is left
// out because its points come through GrantSubTotalBonus.
bool DiceMatch::IsOpen(eSectionItemType row) const
{
    return IsRow(row) && row != eSectionItemType::SubTotalBonus && !_written[At(row)];
}

// A row can still be written after the time ran out (the sheet stays open
// during the time-up overlay), but not after any other end.
bool DiceMatch::HasPreview(eSectionItemType row) const
{
    const bool playable = _endReason == GameOverReason::None || _endReason == GameOverReason::TimeUp;
    return playable && _phase == Phase::Choosing && IsRow(row) && !_written[At(row)];
}

int DiceMatch::Preview(eSectionItemType row) const
{
    // -1 marks a missing preview, so a caller can tell it from a row worth 0 points.
    return HasPreview(row) ? ScoreRules::Preview(row, _faces) : -1;
}

int DiceMatch::YatzyBonusOffer(eSectionItemType row) const
{
    if (!HasPreview(row)) return 0;
    return ScoreRules::YatzyBonus(Points(eSectionItemType::Yatzy), _faces, Preview(row));
}

int DiceMatch::UpperSubTotal() const
{
    return std::accumulate(_points.begin(), _points.begin() + UPPER_ROW_COUNT, 0);
}

bool DiceMatch::IsSubTotalBonusEarned() const { return UpperSubTotal() >= GameDefine::BONUS_SUB_TOTAL_COUNT; }

bool DiceMatch::IsSheetComplete() const { return _turn >= GameDefine::MAX_TURN_COUNT; }

bool DiceMatch::CanRoll() const
{
    // Both Ready and Choosing pass, which is what allows rerolls; with every die held there would
    // be nothing to throw.
    return !IsEnded() && _phase != Phase::Rolling && _rollsLeft > 0 && UnheldCount() > 0;
}

bool DiceMatch::CanHold(int slot) const
{
    // A face of 0 means the slot shows no die: the turn has no roll yet, or the die is still in
    // flight.
    return !IsEnded() && slot >= 0 && slot < DICE_COUNT && _faces[static_cast<std::size_t>(slot)] > 0;
}

bool DiceMatch::CanWrite(eSectionItemType row) const
{
    // HasPreview doesn't rule out the SubTotalBonus row, so that is done here.
    return row != eSectionItemType::SubTotalBonus && HasPreview(row);
}

// The given faces go to the free slots in ascending order. With slots 1 and 3 held and faces 2, 5
// and 6, the thrown slots are 0, 2 and 4; they hold 0 until Land fills in the faces.
void DiceMatch::Roll(std::span<const int> faces)
{
    Refuse(IsEnded(), "the match has ended");
    Refuse(_phase == Phase::Rolling, "a roll is in flight");
    Refuse(_rollsLeft <= 0, "no roll is left in this turn");
    Refuse(UnheldCount() == 0, "every die is held");
    Refuse(static_cast<int>(faces.size()) != UnheldCount(), "a roll takes one face per die that is not held");
    for (int face : faces) {
        Refuse(face < GameDefine::MIN_DICE_COUNT || face > GameDefine::MAX_DICE_COUNT, "a face is 1 to 6");
    }
    --_rollsLeft;
    _thrownCount = 0;
    for (int slot = 0; slot < DICE_COUNT; ++slot) {
        if (_holds[static_cast<std::size_t>(slot)]) continue;
        _faces[static_cast<std::size_t>(slot)] = 0;
        _thrownSlots[static_cast<std::size_t>(_thrownCount)] = slot;
        _thrown[static_cast<std::size_t>(_thrownCount)] = faces[static_cast<std::size_t>(_thrownCount)];
        ++_thrownCount;
    }
    _phase = Phase::Rolling;
    // Only the first `thrown` entries of `drawn` belong to this roll; the ones after them can be
    // left from an earlier roll of more dice.
    Emit(DiceThrown{.turn = _turn, .drawn = _thrown, .thrown = _thrownCount});
}

// A roll in flight when the match ends still lands: its faces show, and
// after a time-up they can still be written.
void DiceMatch::Land()
{
    Refuse(_phase != Phase::Rolling, "no roll is in flight");
    for (int i = 0; i < _thrownCount; ++i) {
        _faces[static_cast<std::size_t>(_thrownSlots[static_cast<std::size_t>(i)])] = _thrown[static_cast<std::size_t>(i)];
    }
    _phase = Phase::Choosing;
    // Tested on all five faces, kept dice included, and counted at the landing, whichever row is
    // written later.
    if (ScoreRules::IsYatzy(_faces)) ++_yatzyCount;
    Emit(DiceRolled{.turn = _turn, .drawn = _thrown, .thrown = _thrownCount, .kept = _faces});
}

void DiceMatch::SetHold(int slot, bool hold)
{
    Refuse(IsEnded(), "the match has ended");
    Refuse(slot < 0 || slot >= DICE_COUNT, "a slot is 0 to 4");
    Refuse(_faces[static_cast<std::size_t>(slot)] == 0, "an empty slot cannot be held");
    bool& held = _holds[static_cast<std::size_t>(slot)];
    // Setting a hold to the value it already has raises no event.
    if (held == hold) return;
    held = hold;
    Emit(DiceHeld{.slot = slot, .held = hold});
}

void DiceMatch::Write(eSectionItemType row)
{
    Refuse(!IsOpen(row), "the row is written or cannot be written");
    Refuse(_phase != Phase::Choosing, "no roll has landed in this turn");
    // After the two checks above, only the way the match ended can still refuse the row.
    Refuse(!CanWrite(row), "the match has ended");
    // Both values are taken before the row is marked as written, since after that HasPreview is
    // false and Preview gives -1. The bonus must also see the Yatzy row's points as they stood
    // before this write.
    const int points = Preview(row);
    const int bonus = YatzyBonusOffer(row);
    _written[At(row)] = true;
    _points[At(row)] = points;
    _yatzyBonus[At(row)] = bonus > 0;
    _yatzyBonusTotal += bonus;
    AddScore(points, ScoreType::Section);
    AddScore(bonus, ScoreType::YatzyBonus);
    Emit(RowWritten{.row = row, .points = points, .bonus = bonus});
    ++_turn;
    Emit(TurnScored{.turns = _turn});
    // A full sheet starts no new turn. It doesn't end the match either; that takes a separate call
    // to End.
    if (IsSheetComplete()) {
        _phase = Phase::Ready;
        Emit(SheetCompleted{});
        return;
    }
    NextTurn();
}

void DiceMatch::NextTurn()
{
    // Held dice are released with one event each while the faces are still there. The faces are
    // zeroed afterwards, which blocks new holds until a roll lands.
    for (int slot = 0; slot < DICE_COUNT; ++slot) {
        bool& held = _holds[static_cast<std::size_t>(slot)];
        if (!held) continue;
        held = false;
        Emit(DiceHeld{.slot = slot, .held = false});
    }
    _faces = {};
    _rollsLeft = GameDefine::MAX_ROLL_COUNT;
    _phase = Phase::Ready;
    Emit(TurnStarted{.turn = _turn});
}

// Write doesn't grant this bonus, even when the sub-total reaches the line. The caller asks for
// it, and a second request throws.
void DiceMatch::GrantSubTotalBonus()
{
    Refuse(!IsSubTotalBonusEarned(), "the upper rows are below the bonus line");
    Refuse(_subTotalBonusGranted, "the sub-total bonus was granted");
    _subTotalBonusGranted = true;
    AddScore(GameDefine::SCORE_SUB_TOTAL_BONUS, ScoreType::SubTotalBonus);
}

// The time bonus is the match driver's to add as a score; the match keeps it.
void DiceMatch::End(GameOverReason reason, int timeBonus)
{
    Refuse(!AcceptsEnding(_endReason, reason),
           IsEnded() ? "the match has ended" : "a match ends with a reason other than None");
    _endReason = reason;
    // Only Clear takes the time bonus; with another reason the argument is ignored.
    if (reason == GameOverReason::Clear) {
        _timeBonus = timeBonus;
        _score += timeBonus;
    }
    Emit(MatchEnded{.reason = reason});
}

void DiceMatch::AddScore(int score, ScoreType type)
{
    // The total changes before the event goes out, so a listener that reads the score sees the new
    // value.
    _score += score;
    Emit(ScoreAdded{.score = score, .type = type});
}

void DiceMatch::Emit(const DiceMatchEvent& event) const
{
    // The listener is optional and runs inside the action that emits, before that action returns.
    if (_listener) _listener(event);
}

void DiceMatch::Refuse(bool refused, const char* why) const
{
    if (refused) throw DiceMatchError(std::string("refused: ") + why);
}

} // namespace brindo
