// BoardTouchArea: the touch area of one column of the merge board, a
// rectangle one cell wide over the whole height of the column. Its object's
// name ends in the column digit.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace brindo {

class BoardTouchAreaController;
class SpriteRenderer;

class BoardTouchArea : public Component {
public:
    BoardTouchAreaController* boardTouchAreaController = nullptr;
    int touchIndex = 0;
    // Width and height of the area in world units, centred on its object.
    Vector2 size{1, 1};
    // Flashed when the column receives a drop (set in the scene; optional).
    SpriteRenderer* touchHighlight = nullptr;

    // An area named "BoardTouchArea_<column>" under the board.
    static BoardTouchArea& Build(Transform& board, int column, int rows);

    void Init(BoardTouchAreaController& controller, int column);
    [[nodiscard]] bool Contains(Vector2 world) const;
    // The drop animation of the column.
    void PlayTouchAni();
};

} // namespace brindo
