/*
 * Turns the calls of the board's controller into tweens and face updates on one pooled view.
 * Reinitialize comes first after a spawn; then either Init starts the entry tween or
 * SetBoardPosition places the view directly. The animating methods start their tweens and return
 * at once, so a caller that has to wait uses the callback or delays by the same duration.
 */
#include "game/merge/NumberBlock.h"

#include "apphelpers/DataHelper.h"
#include "game/rules/GameDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"
#include "toolkit/Log.h"

#include <string>

namespace brindo {
namespace {

constexpr float ENTRY_DURATION = 0.2f;

const char* AniName(NumberBlock::eNumberBlockAniType type)
{
    switch (type) {
    case NumberBlock::eNumberBlockAniType::Down: return "Down";
    case NumberBlock::eNumberBlockAniType::Merge: return "Merge";
    case NumberBlock::eNumberBlockAniType::Combo: return "Combo";
    }
    return "Down";
}

} // namespace

GameObject& NumberBlock::Build(Transform& parent)
{
    GameObject& object = GameObject::Create("NumberBlock(Clone)", &parent);
    object.AddComponent<NumberBlock>().face = BlockFace::Build(object);
    return object;
}

void NumberBlock::Reinitialize(NumberBlockController& controller, int id, int number)
{
    numberBlockController = &controller;
    _id = id;
    SetMergeNumber(number);
    // A pooled view may come back with the scale or drawing order of its last use, for example
    // raised by SetMerge, so both are reset here.
    transform().SetLocalScale(Vector3::One());
    SetSortingOrder(0);
}

void NumberBlock::Init(int column, int rows, std::function<void()> onEntered)
{
    // With 7 rows the block starts at height 8 and settles at 7.
    SetBoardPosition(static_cast<float>(column), static_cast<float>(rows + 1));
    DOLocalMoveY(transform(), static_cast<float>(rows), ENTRY_DURATION)
        .SetEase(Ease::OutBack)
        .OnComplete(std::move(onEntered));
}

void NumberBlock::SetBoardPosition(float x, float y) { transform().SetLocalPosition({x, y, 0}); }

void NumberBlock::SetMerge(Vector2 direction, std::function<void()> onDone)
{
    SetSortingOrder(GameDefine::MERGED_BLOCK_SORTING_ORDER);
    const Vector3 from = transform().localPosition();
    DOLocalMove(transform(), {from.x + direction.x, from.y + direction.y, 0}, GameDefine::MERGE_DURATION)
        .OnComplete(std::move(onDone));
}

void NumberBlock::SetMergeNumber(int number)
{
    _number = number;
    face.Show(number);
}

void NumberBlock::MoveDown(int row)
{
    DOLocalMoveY(transform(), static_cast<float>(row), GameDefine::MOVE_DOWN_DURATION_AFTER_MERGE)
        .SetEase(Ease::OutBack);
}

void NumberBlock::PlayAni(eNumberBlockAniType type)
{
    // A positive combo count overrides the requested effect, so a Merge request inside a combo
    // plays the strongest punch, 0.28 instead of 0.18.
    if (DataHelper::ComboCount > 0) type = eNumberBlockAniType::Combo;
    Log::VerboseParts("NumberBlock", "PlayAni aniType: ", AniName(type));
    const float punch = type == eNumberBlockAniType::Down ? 0.08f : type == eNumberBlockAniType::Merge ? 0.18f : 0.28f;
    // Finishes tweens still running on this transform, so the new punch starts from the settled
    // scale and quick repeats don't add up.
    DOTween::Complete(transform());
    DOPunchScale(transform(), {punch, -punch, 0}, 0.25f, 6);
}

void NumberBlock::SetSortingOrder(int order) { face.SetSortingOrder(order); }

} // namespace brindo
