// BoardTouchAreaController: turns touches on the merge board's columns into
// column choices. A press on a column, or the touch entering another column,
// steers the falling block there; the release over a column steers there
// and, once the block is in that column, drops it.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

#include <vector>

namespace brindo {

class BoardTouchArea;
class NumberBlockController;

class BoardTouchAreaController : public Component {
public:
    // One per column, in column order (set in the scene).
    std::vector<BoardTouchArea*> boardTouchAreas;
    // The column of the falling block.
    int nowTouchIndex = 0;
    // Input handling is on.
    bool isStartUpdate = false;
    NumberBlockController* numberBlockController = nullptr;

    void Init(NumberBlockController& controller);
    void Update() override;

    void OnMouseDown(int column);
    void OnMouseEnter(int column);

private:
    // The area under the pointer; null when there is none.
    [[nodiscard]] BoardTouchArea* HitArea() const;
    void OnRelease();

    // The column the touch is over while pressed; -1 outside the board.
    int _pressedColumn = -1;
};

} // namespace brindo
