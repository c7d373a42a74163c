/*
 * Gives one board column a rectangle that can be hit and flashed. Build places the object in
 * board-local units, Contains tests world points against the rectangle centred on it, and
 * PlayTouchAni fades the highlight. Init replaces the index that Build stored.
 */
#include "game/merge/BoardTouchArea.h"

#include "apphelpers/DataHelper.h"
#include "apphelpers/Palette.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/DOTween.h"

#include <cmath>
#include <string>

namespace brindo {
namespace {
constexpr float FLASH_ALPHA = 0.35f;
constexpr float FLASH_DURATION = 0.3f;
}

BoardTouchArea& BoardTouchArea::Build(Transform& board, int column, int rows)
{
    // The column must be a single digit, 0 to 9: BoardTouchAreaController::OnRelease reads it back
    // from the last character of this name.
    GameObject& object = GameObject::Create("BoardTouchArea_" + std::to_string(column), &board);
    // The two extra units lie above the cells: with 7 rows the height is 9 and the centre 4, so
    // the area spans -0.5 to 8.5 while the cells end at 6.5.
    const float height = static_cast<float>(rows) + 2;
    object.transform().SetLocalPosition({static_cast<float>(column), height * 0.5f - 0.5f, 0});
    auto& area = object.AddComponent<BoardTouchArea>();
    area.touchIndex = column;
    area.size = {1, height};
    area.touchHighlight = &object.AddComponent<SpriteRenderer>();
    area.touchHighlight->sprite = DataHelper::GetNumberSprite(2);
    area.touchHighlight->size = Vector2{0.96f, static_cast<float>(rows) - 0.04f};
    area.touchHighlight->color = Palette::IVORY.WithAlpha(0);
    area.touchHighlight->sortingOrder = -2;
    return area;
}

void BoardTouchArea::Init(BoardTouchAreaController& controller, int column)
{
    boardTouchAreaController = &controller;
    touchIndex = column;
}

bool BoardTouchArea::Contains(Vector2 world) const
{
    const Vector3 centre = transform().position();
    // Edges count as inside, so a point on the border of two columns lies in both.
    return std::abs(world.x - centre.x) <= size.x * 0.5f && std::abs(world.y - centre.y) <= size.y * 0.5f;
}

void BoardTouchArea::PlayTouchAni()
{
    if (touchHighlight == nullptr) return;
    SpriteRenderer& flash = *touchHighlight;
    // A fade still running would go on writing the alpha, so it ends before the new flash starts.
    DOTween::Kill(flash);
    flash.color.a = FLASH_ALPHA;
    DOTween::To(
        flash, [&flash] { return flash.color.a; }, [&flash](float alpha) { flash.color.a = alpha; }, 0.0f,
        FLASH_DURATION);
}

} // namespace brindo
