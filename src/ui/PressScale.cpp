/*
 * Grows and shrinks a transform with one tween at a time: press and release each kill the tween
 * before theirs, found through the handle kept here.
 */
#include "ui/PressScale.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace brindo {

void PressScale::Remember(const Transform& transform) { _rest = transform.localScale(); }

void PressScale::Press(Transform& transform, Vector3 pressed, float duration)
{
    Kill();
    _tween = &DOScale(transform, pressed, duration);
}

Tween& PressScale::Release(Transform& transform, Vector3 pressed, float duration)
{
    Kill();
    // A quick release still shrinks from the full pressed size.
    transform.SetLocalScale(pressed);
    Tween& back = DOScale(transform, _rest, duration);
    _tween = &back;
    return back;
}

void PressScale::Kill()
{
    if (Tween* tween = _tween.Get()) tween->Kill();
    _tween = {};
}

} // namespace brindo
