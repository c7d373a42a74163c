// NumberBlock: the picture of one numbered block of the merge board, with
// its number written on it. It shows where the board's model puts the
// block and animates what happens to it: the entry above the board, the
// slide into a merge partner, the drops, and the land, merge and combo
// effects. Board coordinates are local positions: one unit per cell.
#pragma once

#include "game/merge/BlockFace.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

#include <functional>

namespace brindo {

class NumberBlockController;

class NumberBlock : public Component {
public:
    enum class eNumberBlockAniType { Down = 0, Merge = 1, Combo = 2 };

    static constexpr int TOUCH_DOWN_SPEED = 20;

    // Set when the block is built.
    BlockFace face;
    NumberBlockController* numberBlockController = nullptr;
    // Raised when the block returns to its pool.
    std::function<void(NumberBlock&)> onDespawn;

    // A block picture and its number text under `parent`.
    static GameObject& Build(Transform& parent);

    // Pool spawn step: the owner, the model's id of the block and its number.
    void Reinitialize(NumberBlockController& controller, int id, int number);
    // A new falling block enters above the start column and settles one row
    // above the board; `onEntered` runs when it has.
    void Init(int column, int rows, std::function<void()> onEntered);
    // Shows the block at a board position (x column, y height in rows).
    void SetBoardPosition(float x, float y);
    // Slides one cell in the direction over MERGE_DURATION; `onDone` runs when the slide completes.
    void SetMerge(Vector2 direction, std::function<void()> onDone);
    // The partner's new number and picture.
    void SetMergeNumber(int number);
    // Drops to the row with the out-back easing over MOVE_DOWN_DURATION_AFTER_MERGE.
    void MoveDown(int row);
    void PlayAni(eNumberBlockAniType type);
    // Drawing order of the picture; the number is drawn just above it.
    void SetSortingOrder(int order);

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int number() const { return _number; }

private:
    int _id = 0;
    int _number = 0;
};

} // namespace brindo
