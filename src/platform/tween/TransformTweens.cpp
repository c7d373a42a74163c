/*
 * Turns Transform properties into tweens through pairs of member function pointers. Each public
 * function picks a getter and a setter and reaches one of four helpers, for a whole vector, one
 * axis, an angle or a punch. The helper wraps the pair in lambdas and hands them to DOTween with
 * the transform as target. That binding is what lets the lambdas keep a bare pointer: a tween
 * whose target is gone is killed before it reads or writes again.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/tween/DOTween.h"

namespace brindo {
namespace {

using ReadVector = Vector3 (Transform::*)() const;
using WriteVector = void (Transform::*)(Vector3);
using ReadFloat = float (Transform::*)() const;
using WriteFloat = void (Transform::*)(float);

Tween& VectorTween(Transform& transform, ReadVector read, WriteVector write, Vector3 endValue, float duration)
{
    // The lambdas run after this call has returned, so they copy a pointer instead of capturing
    // the parameter by reference.
    Transform* animated = &transform;
    return DOTween::To(
        transform, [animated, read] { return (animated->*read)(); },
        [animated, write](Vector3 value) { (animated->*write)(value); }, endValue, duration);
}

// Tweens one component as a float. With the vector at (3, 7, 0), an x step to 4 writes (4, 7, 0),
// so an x tween and a y tween can run on the same property together.
Tween& AxisTween(Transform& transform, ReadVector read, WriteVector write, float Vector3::*axis, float endValue,
                 float duration)
{
    Transform* animated = &transform;
    return DOTween::To(
        transform, [animated, read, axis] { return (animated->*read)().*axis; },
        [animated, read, write, axis](float value) {
            // Read afresh on each step: a vector kept from the start would put back old values of
            // the other two axes.
            Vector3 vector = (animated->*read)();
            vector.*axis = value;
            (animated->*write)(vector);
        },
        endValue, duration);
}

// The angle is handled as a plain float. Nothing here wraps it or picks the shorter way round, so
// an end value of 370 is passed on as 370.
Tween& AngleTween(Transform& transform, ReadFloat read, WriteFloat write, float endValue, float duration)
{
    Transform* animated = &transform;
    return DOTween::To(
        transform, [animated, read] { return (animated->*read)(); },
        [animated, write](float value) { (animated->*write)(value); }, endValue, duration);
}

// Takes no end value, since a punch returns to the rest value it reads when it starts. Let one
// punch end before starting another on the same property, or the second takes a displaced value as
// its rest.
Tween& PunchTween(Transform& transform, ReadVector read, WriteVector write, Vector3 punch, float duration,
                  int vibrato, float elasticity)
{
    Transform* animated = &transform;
    return DOTween::Punch(
        transform, [animated, read] { return (animated->*read)(); },
        [animated, write](Vector3 value) { (animated->*write)(value); }, punch, duration, vibrato, elasticity);
}

} // namespace

Tween& DOMove(Transform& transform, Vector3 endValue, float duration)
{
    return VectorTween(transform, &Transform::position, &Transform::SetPosition, endValue, duration);
}

Tween& DOMoveX(Transform& transform, float endValue, float duration)
{
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, &Vector3::x, endValue, duration);
}

Tween& DOMoveY(Transform& transform, float endValue, float duration)
{
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, &Vector3::y, endValue, duration);
}

Tween& DOLocalMove(Transform& transform, Vector3 endValue, float duration)
{
    return VectorTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, endValue, duration);
}

Tween& DOLocalMoveX(Transform& transform, float endValue, float duration)
{
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::x, endValue,
                     duration);
}

Tween& DOLocalMoveY(Transform& transform, float endValue, float duration)
{
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::y, endValue,
                     duration);
}

Tween& DOScale(Transform& transform, Vector3 endValue, float duration)
{
    return VectorTween(transform, &Transform::localScale, &Transform::SetLocalScale, endValue, duration);
}

Tween& DOScale(Transform& transform, float endValue, float duration)
{
    // The factor goes to z as well: 1.5 becomes (1.5, 1.5, 1.5).
    return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

Tween& DOScaleX(Transform& transform, float endValue, float duration)
{
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, &Vector3::x, endValue, duration);
}

Tween& DOScaleY(Transform& transform, float endValue, float duration)
{
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, &Vector3::y, endValue, duration);
}

Tween& DORotate(Transform& transform, float degrees, float duration)
{
    return AngleTween(transform, &Transform::rotation, &Transform::SetRotation, degrees, duration);
}

Tween& DOLocalRotate(Transform& transform, float degrees, float duration)
{
    return AngleTween(transform, &Transform::localRotation, &Transform::SetLocalRotation, degrees, duration);
}

Tween& DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return PunchTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, punch, duration, vibrato,
                      elasticity);
}

// The punch is added to the scale, not multiplied. From a scale of 1, a punch of 0.2 first swings
// to 1.2; with the default vibrato and elasticity the next swing has a decay of 10/11 and goes to
// about 0.82.
Tween& DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return PunchTween(transform, &Transform::localScale, &Transform::SetLocalScale, punch, duration, vibrato,
                      elasticity);
}

} // namespace brindo
