// Tween shortcuts on a Transform: move (world or local, whole or one axis),
// scale, rotate about the z axis and punch. Each tween is bound to the
// transform, so it ends when the object is destroyed and
// DOTween::Kill(transform) stops it.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace brindo {

Tween& DOMove(Transform& transform, Vector3 endValue, float duration);
Tween& DOMoveX(Transform& transform, float endValue, float duration);
Tween& DOMoveY(Transform& transform, float endValue, float duration);
Tween& DOLocalMove(Transform& transform, Vector3 endValue, float duration);
Tween& DOLocalMoveX(Transform& transform, float endValue, float duration);
Tween& DOLocalMoveY(Transform& transform, float endValue, float duration);

Tween& DOScale(Transform& transform, Vector3 endValue, float duration);
Tween& DOScale(Transform& transform, float endValue, float duration);
Tween& DOScaleX(Transform& transform, float endValue, float duration);
Tween& DOScaleY(Transform& transform, float endValue, float duration);

// Rotation in degrees about the z axis; with SetRelative, by that many degrees.
Tween& DORotate(Transform& transform, float degrees, float duration);
Tween& DOLocalRotate(Transform& transform, float degrees, float duration);

// Punches of the local position and the local scale (see PunchTweener).
Tween& DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

} // namespace brindo
