/*
 * Shows one number and animates it between slots. SetNumber fills the face, Init places and grows
 * the preview, and SetMove shifts it later.
 */
#include "game/merge/NextBlock.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"

namespace brindo {

GameObject& NextBlock::Build(Transform& parent)
{
    GameObject& object = GameObject::Create("NextBlock(Clone)", &parent);
    object.AddComponent<NextBlock>().face = BlockFace::Build(object);
    return object;
}

void NextBlock::SetNumber(int number)
{
    _number = number;
    face.Show(number);
}

void NextBlock::Init(float x, float scale, float alpha)
{
    // A pooled preview may still carry tweens from its last use, which would pull it out of the
    // new slot.
    DOTween::Kill(transform());
    transform().SetLocalPosition({x, 0, 0});
    transform().SetLocalScale(Vector3::Zero());
    DOScale(transform(), scale, aniDuration);
    face.SetAlpha(alpha);
    face.SetSortingOrder(-1);
}

void NextBlock::SetMove(float x, float scale, float alpha)
{
    // The new tweens start from the current place and size, so a preview caught while growing or
    // sliding simply heads for the new slot. The opacity changes at once.
    DOTween::Kill(transform());
    DOLocalMoveX(transform(), x, aniDuration);
    DOScale(transform(), scale, aniDuration);
    face.SetAlpha(alpha);
}

} // namespace brindo
