// MergeBoard: the block-merge board as plain state. Numbered blocks enter
// one at a time above a grid of MAX_BOARD_COL x MAX_BOARD_ROW cells, fall,
// can be steered into another column and dropped, and come to rest on the
// highest block of their column. A landing starts a chain of merges: every
// equal block directly left, right, below or above slides into the chosen
// block, which doubles once per partner; blocks above the emptied cells drop
// and, after a chain choice, every column is compacted. The chain runs one
// merge at a time (NextMerge) so that the board's views can animate each
// step; the state is already final when a step is returned.
//
// Columns x run 0 .. MAX_BOARD_COL - 1 from the left, rows y 0 ..
// MAX_BOARD_ROW - 1 from the bottom up.
#pragma once

#include "game/rules/GameEnums.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace brindo {

class MergeBoardError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct MergeBlock {
    int id = 0;
    int number = 0;
    // The cell of a resting block; -1, -1 while it falls.
    int x = -1;
    int y = -1;
    // Stamp of the last time the block moved down; -1 until it does.
    int downOrderIndex = -1;
};

// The block that enters, falls and can be steered or dropped.
struct FallingBlock {
    int id = 0;
    int posX = 0;
    float posY = 0;
    float downSpeed = 0;
    // The row in which it will come to rest.
    int limitPosY = 0;
    // The entry has finished and the block falls (steerable and droppable).
    bool isFlowDown = false;
    bool isDropped = false;
};

struct BlockLanded {
    int id = 0;
    int x = 0;
    int y = 0;
    // It rests in the top row on an unequal block (or on none): the board is full.
    bool gameOver = false;
};

// A block that slides one cell into the merge target and leaves the board.
struct MergePartner {
    int id = 0;
    // The way it slides: Right for the left neighbour, Left, Up (from below), Down (from above).
    eMergeDirect direct = eMergeDirect::None;
    int x = 0;
    int y = 0;
};

// A resting block lowered in its column.
struct BlockLowered {
    int id = 0;
    int x = 0;
    int fromY = 0;
    int toY = 0;
};

// One merge of a chain, already applied to the board.
struct MergeStep {
    int targetId = 0;
    // The target's cell when its partners slid in.
    int x = 0;
    int y = 0;
    // The merge went into the block that has just landed (else a chain choice).
    bool intoLanded = false;
    // In slide order: left, right, below, above.
    std::vector<MergePartner> partners;
    // The target's new number and the merge points it scores.
    int number = 0;
    int score = 0;
    bool partnerFromBelow = false;
    // The chain's combo count after this merge (0 for the first merge) and its points.
    int comboCount = 0;
    int comboScore = 0;
    // The target reached MAX_BLOCK_NUMBER.
    bool madeMax = false;
    // Blocks above the partners' cells, lowered one row after the merge.
    std::vector<BlockLowered> drops;
    // Blocks moved down when every column was compacted after a chain choice.
    std::vector<BlockLowered> compaction;
};

struct ChainEnd {
    int comboCount = 0;
    // The points of the chain's combos (COMBO_PER_BONUS each).
    int comboScore = 0;
    // A merge of the board made MAX_BLOCK_NUMBER: the match ends as cleared.
    bool madeMax = false;
};

class MergeBoard {
public:
    // Fall speed after a drop, cells per second.
    static constexpr int TOUCH_DOWN_SPEED = 20;

    // An empty board of the current MAX_BOARD_COL x MAX_BOARD_ROW.
    MergeBoard();

    // Empties the board and restarts the down-order stamps and block ids.
    void Reset();
    // Puts a resting block with the number in the cell; its id.
    int Place(int x, int y, int number);

    // A new block enters above the board in the start column; its id. The
    // previous block must have landed and its chain ended.
    int Spawn(int number);
    // The entry has settled one row above the board: the block starts falling.
    void FinishEntry();
    // Steers the falling block; false (and nothing changes) when a column on
    // the way, or the target, holds a stack reaching above the block.
    bool Steer(int column);
    void Drop();
    // Moves the falling block down by `seconds` of fall; the landing once it comes to rest.
    std::optional<BlockLanded> Fall(float seconds);

    // The next merge of the running chain, applied; none once the chain has ended.
    std::optional<MergeStep> NextMerge();
    // Ends the running chain where it stands (the match ended during it).
    void StopChain() { _chain = Chain::Idle; }
    // The chain's combos and whether the board made MAX_BLOCK_NUMBER.
    [[nodiscard]] ChainEnd EndChain() const;

    // Equal blocks directly left, right, below and above a resting block (0..4).
    [[nodiscard]] int GetLinkCount(const MergeBlock& block) const;
    // One above the highest resting block of the column; 0 for an empty column.
    [[nodiscard]] int GetLimitPosY(int column) const;
    // For Down: an equal block directly below; any other direction: false.
    [[nodiscard]] bool CheckExistSameNumber(const MergeBlock& block, eMergeDirect direct) const;
    // Some block rests in row MAX_BOARD_ROW - 2.
    [[nodiscard]] bool IsLimitWarning() const;

    [[nodiscard]] const MergeBlock* At(int x, int y) const;
    [[nodiscard]] const MergeBlock* Find(int id) const;
    // Every block in board-list order (creation order), the falling one included.
    [[nodiscard]] const std::vector<MergeBlock>& blocks() const { return _blocks; }
    [[nodiscard]] const std::optional<FallingBlock>& falling() const { return _falling; }
    [[nodiscard]] int comboCount() const { return _comboCount; }
    [[nodiscard]] bool IsChainRunning() const { return _chain != Chain::Idle; }
    [[nodiscard]] int columns() const { return _columns; }
    [[nodiscard]] int rows() const { return _rows; }

private:
    enum class Chain { Idle, Landed, Choice };

    MergeBlock* Mutable(int id);
    [[nodiscard]] int MaxLinkCount() const;
    // The chain choice: most equal neighbours, then the highest row, then the latest stamp.
    [[nodiscard]] MergeBlock* ChooseLinked();
    MergeStep Merge(MergeBlock& target, bool intoLanded);
    void CollectPartners(const MergeBlock& target, MergeStep& step);
    void DropAbove(int x, int row, std::vector<BlockLowered>& out);
    std::vector<BlockLowered> Compact();
    void Stamp(MergeBlock& block);
    void Remove(int id);

    int _columns = 0;
    int _rows = 0;
    std::vector<MergeBlock> _blocks;
    std::optional<FallingBlock> _falling;
    Chain _chain = Chain::Idle;
    int _landedId = 0;
    int _nextId = 1;
    int _blockDownOrderIndex = 0;
    int _comboCount = -1;
    bool _isMakeMaxNumber = false;
};

} // namespace brindo
