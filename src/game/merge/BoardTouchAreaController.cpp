/*
 * Polls the pointer and turns it into calls on NumberBlockController. Update finds the column
 * through HitArea and remembers it in _pressedColumn, so that resting on a column does not steer
 * again and again, then passes the release to OnRelease. Until Init has stored the block
 * controller and numbered the areas, Update does nothing.
 */
#include "game/merge/BoardTouchAreaController.h"

#include "apphelpers/DataHelper.h"
#include "game/merge/BoardTouchArea.h"
#include "game/merge/NumberBlockController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "toolkit/Log.h"
#include "util/InputHelper.h"

#include <string>

namespace brindo {

void BoardTouchAreaController::Init(NumberBlockController& controller)
{
    numberBlockController = &controller;
    // The list position becomes the area's index, while OnRelease takes the column from the
    // object's name, so the list must follow the order of those names.
    for (std::size_t column = 0; column < boardTouchAreas.size(); ++column)
        boardTouchAreas[column]->Init(*this, static_cast<int>(column));
    isStartUpdate = true;
}

void BoardTouchAreaController::OnMouseDown(int column)
{
    Log::VerboseParts("BoardTouchArea", "OnMouseDown touchIndex: ", column);
    if (numberBlockController->IsTouchable()) numberBlockController->SetNowNumberBlockPosX(column);
}

void BoardTouchAreaController::OnMouseEnter(int column)
{
    Log::VerboseParts("BoardTouchArea", "OnMouseEnter touchIndex: ", column);
    if (numberBlockController->IsTouchable()) numberBlockController->SetNowNumberBlockPosX(column);
}

void BoardTouchAreaController::Update()
{
    if (numberBlockController == nullptr || !isStartUpdate) return;
    if (InputHelper::GetDown()) {
        const BoardTouchArea* area = HitArea();
        _pressedColumn = area != nullptr ? area->touchIndex : -1;
        if (area != nullptr) OnMouseDown(area->touchIndex);
    } else if (InputHelper::GetPress()) {
        const BoardTouchArea* area = HitArea();
        const int column = area != nullptr ? area->touchIndex : -1;
        // Leaving the board stores -1, so returning to the same column counts as entering it: the
        // sequence 2, -1, 2 steers on the press and again on the return.
        if (column >= 0 && column != _pressedColumn) OnMouseEnter(column);
        _pressedColumn = column;
    }
    // Kept outside the chain above, so a press and a release reported in the same frame are both
    // handled.
    if (InputHelper::GetUp()) {
        _pressedColumn = -1;
        if (numberBlockController->IsTouchable()) OnRelease();
    }
}

void BoardTouchAreaController::OnRelease()
{
    BoardTouchArea* area = HitArea();
    if (area == nullptr) return;
    Log::VerboseParts("BoardTouchArea", "hit.collider.name: ", area->gameObject().name());
    const int column = area->gameObject().name().back() - '0';
    numberBlockController->SetNowNumberBlockPosX(column);
    // Compared after the steering call: a block that is not in the released column is neither
    // dropped nor flashed.
    if (nowTouchIndex != column) return;
    area->PlayTouchAni();
    numberBlockController->SetNowNumberBlockTouchDown();
}

BoardTouchArea* BoardTouchAreaController::HitArea() const
{
    const Camera* camera = Camera::FindWithTag(Camera::GAME_CAMERA_TAG);
    if (camera == nullptr) return nullptr;
    const Vector2 screen = InputHelper::GetPosition();
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    for (BoardTouchArea* area : boardTouchAreas) {
        // A point exactly on the edge between two areas goes to the one earlier in the list.
        if (area->Contains({world.x, world.y})) return area;
    }
    return nullptr;
}

} // namespace brindo
