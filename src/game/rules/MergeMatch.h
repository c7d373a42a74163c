// MergeMatch: one block-merge match as plain state — the board, the numbers
// of its blocks drawn in advance, the index of the next block, the score
// and the end reason. It takes the moves of the board and tells its
// listener what each one did. A merge scores its number times
// MERGE_PER_BONUS, every merge after the first of a chain COMBO_PER_BONUS,
// and a board that made MAX_BLOCK_NUMBER adds MAX_BLOCK_NUMBER_BONUS after
// the chain and asks for the clear; a block that rests in the top row on an
// unequal block asks for GameOver. The caller confirms an ending with End.
//
// Once the match has ended no block enters and a running chain stops at its
// next merge, so the score is final when the match ends.
#pragma once

#include "game/rules/MergeBoard.h"
#include "game/rules/MergeMatchEvents.h"
#include "game/rules/NumberList.h"

#include <functional>
#include <optional>

namespace brindo {

class MergeMatch {
public:
    using Listener = std::function<void(const MergeMatchEvent&)>;

    // `range` draws the number list ([min, max)); the listener hears every event in order.
    MergeMatch(NumberList::RangeDraw range, Listener listener = {}, NumberList::ExceptDrawListener onExceptDraw = {});

    // A new board: empties it and draws CREATE_NUMBER_LIST_COUNT numbers.
    void Init();
    // Developer aid: a resting block with the number in the cell.
    int CheatSetBlock(int x, int y, int number) { return _board.Place(x, y, number); }
    // The next block enters (none once the match has ended); its id, or 0.
    int CreateNumberBlock();
    void FinishEntry() { _board.FinishEntry(); }
    // Steers the falling block; false when refused.
    bool Steer(int column);
    // Drops the falling block once it falls and the match runs.
    bool Drop();
    // Moves the falling block; its landing, which may ask for GameOver.
    std::optional<BlockLanded> Fall(float seconds);
    // The next merge of the chain, applied to the board (none once the chain or the match has ended).
    std::optional<MergeStep> NextMerge();
    // Counts the merge's points and its combo points (once its animation
    // shows them); nothing once the match has ended.
    void ScoreMerge(const MergeStep& step);
    // Ends the landing's chain: the 2048 bonus and the clear it asks for.
    ChainEnd EndChain();
    // Ends the match; `timeBonus` (added by the match driver) counts with a clear. Ignores an ending the match does not take.
    void End(GameOverReason reason, int timeBonus = 0);

    [[nodiscard]] const MergeBoard& board() const { return _board; }
    [[nodiscard]] const NumberList& numbers() const { return _numbers; }
    // Index in the number list of the next block to enter.
    [[nodiscard]] int createNumberBlockIndex() const { return _createNumberBlockIndex; }
    [[nodiscard]] int createBlockCount() const { return _createBlockCount; }
    [[nodiscard]] int Score() const { return _score; }
    [[nodiscard]] GameOverReason EndReason() const { return _endReason; }
    [[nodiscard]] bool IsEnded() const { return _endReason != GameOverReason::None; }

private:
    void AddScore(int score, ScoreType type);
    void Emit(const MergeMatchEvent& event) const;

    Listener _listener;
    MergeBoard _board;
    NumberList _numbers;
    int _createNumberBlockIndex = 0;
    int _createBlockCount = 0;
    int _score = 0;
    bool _maxBonusGranted = false;
    GameOverReason _endReason = GameOverReason::None;
};

} // namespace brindo
