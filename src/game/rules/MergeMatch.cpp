/*
 * Drives one match by joining the board to the number list, keeping the score and turning each
 * accepted move into an event. After Init, each block goes through CreateNumberBlock, FinishEntry
 * and Fall, then NextMerge and ScoreMerge in turn, and EndChain before the next block. Merging and
 * scoring are separate calls, so points can wait for the animation. Endings are only asked for
 * through events; the end reason changes in End alone.
 */
#include "game/rules/MergeMatch.h"

#include "game/rules/GameDefine.h"
#include "game/rules/MatchEnding.h"

#include <utility>

namespace brindo {

MergeMatch::MergeMatch(NumberList::RangeDraw range, Listener listener, NumberList::ExceptDrawListener onExceptDraw)
    : _listener(std::move(listener)), _numbers(std::move(range), std::move(onExceptDraw))
{
}

// Score and end reason are left as they are; only the board, the numbers and their counters start
// afresh.
void MergeMatch::Init()
{
    _board.Reset();
    _numbers.Clear();
    _numbers.CreateNumbers(GameDefine::CREATE_NUMBER_LIST_COUNT);
    _createNumberBlockIndex = 0;
    _createBlockCount = 0;
    _maxBonusGranted = false;
}

int MergeMatch::CreateNumberBlock()
{
    if (IsEnded()) return 0;
    _createBlockCount += 1;
    const int index = _createNumberBlockIndex++;
    const int number = _numbers.Take(index);
    const int id = _board.Spawn(number);
    Emit(MergeBlockCreated{.index = index, .number = number, .id = id});
    return id;
}

bool MergeMatch::Steer(int column)
{
    if (IsEnded() || !_board.Steer(column)) return false;
    Emit(MergeBlockSteered{column});
    return true;
}

bool MergeMatch::Drop()
{
    const auto& falling = _board.falling();
    // Refusing a second drop keeps the event to one per block.
    if (IsEnded() || !falling || !falling->isFlowDown || falling->isDropped) return false;
    _board.Drop();
    Emit(MergeBlockDropped{falling->posX});
    return true;
}

// Still moves and reports the block after the match has ended, but then asks for no further
// ending.
std::optional<BlockLanded> MergeMatch::Fall(float seconds)
{
    const std::optional<BlockLanded> landed = _board.Fall(seconds);
    if (!landed) return landed;
    Emit(MergeBlockLanded{.landed = *landed, .number = _board.Find(landed->id)->number});
    if (landed->gameOver && !IsEnded()) Emit(MergeEndingAsked{GameOverReason::GameOver});
    return landed;
}

std::optional<MergeStep> MergeMatch::NextMerge()
{
    if (IsEnded()) return std::nullopt;
    std::optional<MergeStep> step = _board.NextMerge();
    if (!step) return step;
    Emit(MergeBlocksMerged{*step});
    return step;
}

void MergeMatch::ScoreMerge(const MergeStep& step)
{
    if (IsEnded()) return;
    AddScore(step.score, ScoreType::Merge);
    if (step.comboScore > 0) AddScore(step.comboScore, ScoreType::Combo);
}

ChainEnd MergeMatch::EndChain()
{
    // Stopping first also covers a chain cut short by the end of the match, which NextMerge leaves
    // running.
    _board.StopChain();
    const ChainEnd end = _board.EndChain();
    Emit(MergeChainEnded{end});
    // The board's madeMax stays set until its reset, so later chains report it again; the flag
    // limits the bonus to once per board.
    if (end.madeMax && !IsEnded() && !_maxBonusGranted) {
        _maxBonusGranted = true;
        AddScore(GameDefine::MAX_BLOCK_NUMBER_BONUS, ScoreType::Make2048);
        Emit(MergeEndingAsked{GameOverReason::Clear});
    }
    return end;
}

void MergeMatch::End(GameOverReason reason, int timeBonus)
{
    if (!AcceptsEnding(_endReason, reason)) return;
    // The match driver itself counts the time bonus it grants.
    if (reason == GameOverReason::Clear) _score += timeBonus;
    // Score and reason are both final before the event goes out, so a listener that reads them
    // sees the end state.
    _endReason = reason;
    Emit(MatchEnded{reason});
}

void MergeMatch::AddScore(int score, ScoreType type)
{
    _score += score;
    Emit(ScoreAdded{score, type});
}

void MergeMatch::Emit(const MergeMatchEvent& event) const
{
    if (_listener) _listener(event);
}

} // namespace brindo
