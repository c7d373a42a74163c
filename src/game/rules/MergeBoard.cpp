/*
 * Runs the falling block and the merge chain over one flat list of blocks, in which cells are
 * found by searching. A turn goes Spawn, FinishEntry, repeated Fall with Steer and Drop in
 * between, then NextMerge until it returns none; _chain holds the merging stage and bars the next
 * Spawn until it is idle. The falling block is already in the list, but at -1, -1, so cell lookups
 * and stack heights pass over it until Fall gives it a cell. The stamps written when blocks move
 * down later settle ties between merge targets.
 */
#include "game/rules/MergeBoard.h"

#include "game/rules/GameDefine.h"

#include <algorithm>

namespace brindo {
namespace {

// dx and dy lead from the target to the neighbour, so slide points the opposite way: the block at
// dx -1 moves Right.
struct Neighbour {
    int dx;
    int dy;
    // The way the neighbour slides into the target.
    eMergeDirect slide;
};

// The order in which partners slide in: left, right, below, above.
constexpr Neighbour NEIGHBOURS[] = {
    {-1, 0, eMergeDirect::Right},
    {1, 0, eMergeDirect::Left},
    {0, -1, eMergeDirect::Up},
    {0, 1, eMergeDirect::Down},
};

} // namespace

MergeBoard::MergeBoard() { Reset(); }

// The size is read from GameDefine here, so a changed board size takes effect only at a reset. Ids
// restart at 1, which leaves 0 free to mean no block.
void MergeBoard::Reset()
{
    _columns = GameDefine::MAX_BOARD_COL;
    _rows = GameDefine::MAX_BOARD_ROW;
    _blocks.clear();
    _falling.reset();
    _chain = Chain::Idle;
    _nextId = 1;
    _blockDownOrderIndex = 0;
    _comboCount = -1;
    _isMakeMaxNumber = false;
}

int MergeBoard::Place(int x, int y, int number)
{
    if (x < 0 || x >= _columns || y < 0 || y >= _rows) throw MergeBoardError("Place outside the board");
    if (At(x, y) != nullptr) throw MergeBoardError("Place on an occupied cell");
    _blocks.push_back({.id = _nextId, .number = number, .x = x, .y = y});
    return _nextId++;
}

int MergeBoard::Spawn(int number)
{
    if (_falling || IsChainRunning()) throw MergeBoardError("Spawn while a block falls or a chain runs");
    // Starting at -1 makes the first merge of the coming chain count as 0, so it earns no combo
    // points.
    _comboCount = -1;
    _blocks.push_back({.id = _nextId, .number = number});
    _falling = FallingBlock{.id = _nextId,
                            .posX = GameDefine::START_NUMBER_BLOCK_POS_X,
                            .posY = static_cast<float>(_rows + 1),
                            .downSpeed = GameDefine::BLOCK_NORMAL_DOWN_SPEED};
    return _nextId++;
}

void MergeBoard::FinishEntry()
{
    if (!_falling) throw MergeBoardError("FinishEntry without an entering block");
    _falling->posY = static_cast<float>(_rows);
    _falling->limitPosY = GetLimitPosY(_falling->posX);
    _falling->isFlowDown = true;
}

// Walks one column at a time, target included, so the block cannot jump over a taller stack. At
// posY 5.4 a column with limit 6 refuses the move and one with limit 5 lets it pass.
bool MergeBoard::Steer(int column)
{
    if (!_falling || !_falling->isFlowDown || column < 0 || column >= _columns) return false;
    const int step = column > _falling->posX ? 1 : -1;
    for (int c = _falling->posX; c != column;) {
        c += step;
        if (static_cast<float>(GetLimitPosY(c)) > _falling->posY) return false;
    }
    _falling->posX = column;
    _falling->limitPosY = GetLimitPosY(column);
    return true;
}

void MergeBoard::Drop()
{
    if (!_falling || !_falling->isFlowDown) return;
    _falling->isDropped = true;
    _falling->downSpeed = static_cast<float>(TOUCH_DOWN_SPEED);
}

std::optional<BlockLanded> MergeBoard::Fall(float seconds)
{
    if (!_falling || !_falling->isFlowDown) return std::nullopt;
    _falling->posY -= seconds * _falling->downSpeed;
    if (_falling->posY > static_cast<float>(_falling->limitPosY)) return std::nullopt;

    // The cell comes from limitPosY, not posY, so a long frame that overshoots the stack still
    // lands exactly on top of it.
    MergeBlock& block = *Mutable(_falling->id);
    block.x = _falling->posX;
    block.y = _falling->limitPosY;
    _falling.reset();
    // A column filled to the top cannot take the block either: that is the same full board.
    const bool gameOver = block.y + 1 >= _rows && !CheckExistSameNumber(block, eMergeDirect::Down);
    _landedId = block.id;
    // A top-row block on its equal keeps the chain alive, because their merge can free the row; a
    // game over leaves nothing for NextMerge.
    _chain = gameOver ? Chain::Idle : Chain::Landed;
    return BlockLanded{.id = block.id, .x = block.x, .y = block.y, .gameOver = gameOver};
}

// The landed block is preferred while no other block has more equal neighbours, and a tie goes to
// it. The stage stays Landed after such a merge, so the doubled block is tried again; once it
// fails the test, the same call goes on to the free choice, and the chain never returns to Landed.
// Until then it is always the target and never a partner, which keeps _landedId valid.
std::optional<MergeStep> MergeBoard::NextMerge()
{
    if (_chain == Chain::Landed) {
        MergeBlock& landed = *Mutable(_landedId);
        const int links = GetLinkCount(landed);
        if (links >= 1 && MaxLinkCount() <= links) return Merge(landed, true);
        _chain = Chain::Choice;
    }
    if (_chain != Chain::Choice) return std::nullopt;
    MergeBlock* target = ChooseLinked();
    if (target == nullptr) {
        _chain = Chain::Idle;
        return std::nullopt;
    }
    MergeStep step = Merge(*target, false);
    step.compaction = Compact();
    return step;
}

ChainEnd MergeBoard::EndChain() const
{
    // A chain without merges still has -1 here, which must not give negative points.
    const int combos = std::max(_comboCount, 0);
    return {.comboCount = _comboCount, .comboScore = combos * GameDefine::COMBO_PER_BONUS, .madeMax = _isMakeMaxNumber};
}

MergeStep MergeBoard::Merge(MergeBlock& target, bool intoLanded)
{
    MergeStep step;
    step.targetId = target.id;
    step.x = target.x;
    step.y = target.y;
    step.intoLanded = intoLanded;
    CollectPartners(target, step);
    // Removing partners shifts the list, so target may now refer to another block; the block is
    // looked up again by its id.
    MergeBlock& merged = *Mutable(step.targetId);
    // One doubling per partner: a 4 with three partners becomes 4 << 3 = 32.
    merged.number <<= static_cast<int>(step.partners.size());
    step.number = merged.number;
    step.score = merged.number * GameDefine::MERGE_PER_BONUS;
    if (merged.number >= GameDefine::MAX_BLOCK_NUMBER) _isMakeMaxNumber = true;
    step.madeMax = _isMakeMaxNumber;
    _comboCount += 1;
    step.comboCount = _comboCount;
    step.comboScore = _comboCount >= 1 ? GameDefine::COMBO_PER_BONUS : 0;
    for (const MergePartner& partner : step.partners) {
        if (partner.direct == eMergeDirect::Right || partner.direct == eMergeDirect::Left)
            DropAbove(partner.x, partner.y, step.drops);
    }
    // With the partner below gone, the target itself drops a row too, while step.x and step.y keep
    // its old cell. The gap left by a partner from above is not closed here but by Compact.
    if (step.partnerFromBelow) DropAbove(step.x, step.y - 1, step.drops);
    return step;
}

void MergeBoard::CollectPartners(const MergeBlock& target, MergeStep& step)
{
    for (const Neighbour& n : NEIGHBOURS) {
        const MergeBlock* partner = At(target.x + n.dx, target.y + n.dy);
        if (partner == nullptr || partner->number != target.number) continue;
        step.partners.push_back({.id = partner->id, .direct = n.slide, .x = partner->x, .y = partner->y});
        if (n.slide == eMergeDirect::Up) step.partnerFromBelow = true;
        if (n.slide == eMergeDirect::Down) Stamp(*Mutable(partner->id));
    }
    // Removal waits until all four sides are read, since erasing would move the blocks that target
    // and the lookups point to.
    for (const MergePartner& partner : step.partners) Remove(partner.id);
}

// Only blocks strictly above row move, and they are stamped in list order, not by height.
void MergeBoard::DropAbove(int x, int row, std::vector<BlockLowered>& out)
{
    for (MergeBlock& block : _blocks) {
        if (block.x != x || block.y <= row) continue;
        out.push_back({.id = block.id, .x = x, .fromY = block.y, .toY = block.y - 1});
        block.y -= 1;
        Stamp(block);
    }
}

// Closes gaps by giving each block its rank in the column as its row: rows 0, 2, 3 become 0, 1, 2,
// and only the two moved blocks are reported and stamped. The collected pointers hold because
// nothing is added to or erased from the list meanwhile.
std::vector<BlockLowered> MergeBoard::Compact()
{
    std::vector<BlockLowered> moved;
    for (int x = 0; x < _columns; ++x) {
        std::vector<MergeBlock*> column;
        for (MergeBlock& block : _blocks) {
            if (block.x == x && block.y >= 0) column.push_back(&block);
        }
        std::ranges::sort(column, {}, &MergeBlock::y);
        for (int row = 0; row < static_cast<int>(column.size()); ++row) {
            MergeBlock& block = *column[static_cast<std::size_t>(row)];
            if (block.y == row) continue;
            moved.push_back({.id = block.id, .x = x, .fromY = block.y, .toY = row});
            block.y = row;
            Stamp(block);
        }
    }
    return moved;
}

// Tries four links first and goes down to one, so height and stamp only decide between equal
// counts. On a full tie, such as two blocks never moved down, the earlier one in the list stays
// chosen.
MergeBlock* MergeBoard::ChooseLinked()
{
    for (int links = 4; links >= 1; --links) {
        MergeBlock* chosen = nullptr;
        for (MergeBlock& block : _blocks) {
            if (block.y < 0 || GetLinkCount(block) != links) continue;
            if (chosen == nullptr || block.y > chosen->y ||
                (block.y == chosen->y && block.downOrderIndex > chosen->downOrderIndex))
                chosen = &block;
        }
        if (chosen != nullptr) return chosen;
    }
    return nullptr;
}

int MergeBoard::MaxLinkCount() const
{
    int most = 0;
    for (const MergeBlock& block : _blocks) {
        if (block.y >= 0) most = std::max(most, GetLinkCount(block));
    }
    return most;
}

int MergeBoard::GetLinkCount(const MergeBlock& block) const
{
    if (block.y < 0) return 0;
    int links = 0;
    for (const Neighbour& n : NEIGHBOURS) {
        const MergeBlock* other = At(block.x + n.dx, block.y + n.dy);
        if (other != nullptr && other->number == block.number) ++links;
    }
    return links;
}

// Measures from the highest block and ignores gaps beneath it, so a falling block never ends up
// under an overhang.
int MergeBoard::GetLimitPosY(int column) const
{
    int limit = 0;
    for (const MergeBlock& block : _blocks) {
        if (block.x == column && block.y >= 0) limit = std::max(limit, block.y + 1);
    }
    return limit;
}

bool MergeBoard::CheckExistSameNumber(const MergeBlock& block, eMergeDirect direct) const
{
    if (direct != eMergeDirect::Down) return false;
    const MergeBlock* below = At(block.x, block.y - 1);
    return below != nullptr && below->number == block.number;
}

bool MergeBoard::IsLimitWarning() const
{
    return std::ranges::any_of(_blocks, [this](const MergeBlock& block) { return block.y == _rows - 2; });
}

// There is no upper bound check on purpose of lookup: a block landing on a full column rests at y
// == _rows and must still be found. The pointer holds only until a block is added or removed.
const MergeBlock* MergeBoard::At(int x, int y) const
{
    if (x < 0 || y < 0) return nullptr;
    const auto found =
        std::ranges::find_if(_blocks, [x, y](const MergeBlock& block) { return block.x == x && block.y == y; });
    return found == _blocks.end() ? nullptr : &*found;
}

const MergeBlock* MergeBoard::Find(int id) const
{
    const auto found = std::ranges::find(_blocks, id, &MergeBlock::id);
    return found == _blocks.end() ? nullptr : &*found;
}

// Callers use the result unchecked, so the id must belong to a block still in the list.
MergeBlock* MergeBoard::Mutable(int id) { return const_cast<MergeBlock*>(Find(id)); }

void MergeBoard::Stamp(MergeBlock& block) { block.downOrderIndex = _blockDownOrderIndex++; }

void MergeBoard::Remove(int id) { std::erase_if(_blocks, [id](const MergeBlock& block) { return block.id == id; }); }

} // namespace brindo
