/*
 * Creates the objects of the merge board in code and wires their controllers together. Build lays
 * everything out from BOARD_ORIGIN and the board size in GameDefine, and returns references to the
 * parts. Connect then supplies the pools and must run before a game is prepared, since the
 * previews are drawn from their pool as soon as NextBlockController is initialised. WorldPointOf
 * stands apart and converts interface positions into flight targets.
 */
#include "game/merge/MergeTable.h"

#include "apphelpers/Palette.h"
#include "game/merge/BoardTouchArea.h"
#include "game/merge/BoardTouchAreaController.h"
#include "game/merge/MergeMatchController.h"
#include "game/merge/MergeToMaxNumberFloaterController.h"
#include "game/merge/NextBlockController.h"
#include "game/merge/NumberBlockController.h"
#include "game/rules/GameDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"

#include <array>

namespace brindo {
namespace {

// The recessed board behind the cells and the warning band over its top rows.
void BuildBoardBack(Transform& board, int columns, int rows)
{
    GameObject& back = GameObject::Create("BoardBack", &board);
    // Cells are centred on whole local coordinates from 0, so the middle of 5 columns is 2, not
    // 2.5.
    back.transform().SetLocalPosition({(static_cast<float>(columns) - 1) * 0.5f, (static_cast<float>(rows) - 1) * 0.5f, 0});
    auto& picture = back.AddComponent<SpriteRenderer>();
    picture.sprite = Sprites::Load("Board/board");
    // The extra 0.16 leaves a rim of 0.08 on each side of the cells.
    picture.size = Vector2{static_cast<float>(columns) + 0.16f, static_cast<float>(rows) + 0.16f};
    picture.sortingOrder = -10;
}

GameObject& BuildLimitWarning(Transform& board, int columns, int rows)
{
    GameObject& warning = GameObject::Create("LimitWarning", &board);
    // Centred on the top row, whose cells lie at rows - 1.
    warning.transform().SetLocalPosition({(static_cast<float>(columns) - 1) * 0.5f, static_cast<float>(rows) - 1, 0});
    auto& band = warning.AddComponent<SpriteRenderer>();
    band.sprite = Sprites::Load("Board/limit_warning");
    band.size = Vector2{static_cast<float>(columns) + 0.16f, 1.1f};
    // Between the board at -10 and the column highlights at -2, so the band covers the board but
    // not a flash.
    band.sortingOrder = -5;
    warning.SetActive(false);
    return warning;
}

} // namespace

MergeTable MergeTable::Build(Transform& world)
{
    const int columns = GameDefine::MAX_BOARD_COL;
    const int rows = GameDefine::MAX_BOARD_ROW;
    GameObject& boardObject = GameObject::Create("Board", &world);
    Transform& board = boardObject.transform();
    board.SetLocalPosition(BOARD_ORIGIN);
    BuildBoardBack(board, columns, rows);
    GameObject& warning = BuildLimitWarning(board, columns, rows);

    auto& touchAreas = boardObject.AddComponent<BoardTouchAreaController>();
    // Pushed in column order, because BoardTouchAreaController::Init numbers the areas by their
    // place in the list.
    for (int column = 0; column < columns; ++column)
        touchAreas.boardTouchAreas.push_back(&BoardTouchArea::Build(board, column, rows));

    GameObject& nextObject = GameObject::Create("NextBlocks", &world);
    // Above the board's right half, clear of the block entering over the start
    // column and of the game page's time bar.
    nextObject.transform().SetLocalPosition({BOARD_ORIGIN.x + 2.9f, BOARD_ORIGIN.y + static_cast<float>(rows) + 1.4f, 0});
    auto& next = nextObject.AddComponent<NextBlockController>();

    auto& numberBlocks = boardObject.AddComponent<NumberBlockController>();
    numberBlocks.boardTouchAreaController = &touchAreas;
    numberBlocks.nextBlockController = &next;
    numberBlocks.limitWarningTransform = &warning;
    // Above the board's left half, clear of the entering block, the previews and the time bar.
    numberBlocks.comboFloaterParent = {BOARD_ORIGIN.x + 0.8f, BOARD_ORIGIN.y + static_cast<float>(rows) + 1.1f, 0};

    auto& mode = boardObject.AddComponent<MergeMatchController>();
    mode.numberBlockController = &numberBlocks;
    mode.nextBlockController = &next;
    auto& bonus = MergeToMaxNumberFloaterController::Build(board);
    // A child of the board, so these are board-local coordinates and BOARD_ORIGIN must not be
    // added.
    bonus.transform().SetLocalPosition({(static_cast<float>(columns) - 1) * 0.5f, static_cast<float>(rows) * 0.5f, 0});
    mode.mergeToMaxNumberFloater = &bonus;
    // The struct holds only references, so it is usable just as long as the scene objects live.
    return {numberBlocks, touchAreas, next, mode, bonus, warning};
}

void MergeTable::Connect(const Pools& pools, MMVibrationHelper* vibrationHelper) const
{
    numberBlockController.Construct({pools.numberBlocks, pools.scoreFloaters, pools.comboFloaters}, vibrationHelper);
    nextBlockController.Construct(pools.nextBlocks);
}

Vector3 MergeTable::WorldPointOf(const RectTransform& element)
{
    const Camera* camera = Camera::FindWithTag(Camera::GAME_CAMERA_TAG);
    // Without a game camera the result is a default point, which callers cannot tell from a real
    // position.
    if (camera == nullptr) return {};
    const std::array<Vector3, 4> corners = element.GetWorldCorners();
    // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 200) and (300, 260) give
    // (200, 230). The corners are used as screen coordinates without conversion.
    const Vector3 screen = (corners[0] + corners[2]) * 0.5f;
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Puts the point on the board's plane, z = 0, whatever depth the camera conversion returned.
    world.z = 0;
    return world;
}

} // namespace brindo
