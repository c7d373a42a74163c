/*
 * Works out the colour and the screen corners that drawable elements pass to the draw list. No
 * update advances a fade: two colours and a start time are stored, and tint() derives the present
 * value from the clock on demand.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"


namespace brindo {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Color Graphic::tint() const
{
    // Returning here avoids a division by zero, makes an instant change show at once, and covers
    // the initial state, where no fade has begun.
    if (_fade.duration <= 0) return _fade.to;
    const double now = _fade.unscaled ? Time::UnscaledNow() : Time::Now();
    const float progress = Mathf::Clamp01(static_cast<float>(now - _fade.start) / _fade.duration);
    return Mathf::LerpUnclamped(_fade.from, _fade.to, progress);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha)
{
    // Starting from the tint shown now lets one fade interrupt another without a jump: cut off
    // halfway from alpha 1 to 0, the next begins at 0.5.
    const Color current = tint();
    if (!useAlpha) target.a = current.a;
    _fade = {current, target, ignoreTimeScale ? Time::UnscaledNow() : Time::Now(), duration, ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    CrossFadeColor(tint().WithAlpha(alpha), duration, ignoreTimeScale, true);
}

Color Graphic::DrawColor(Color base, float groupAlpha) const
{
    Color result = Multiply(base, tint());
    result.a *= groupAlpha;
    return result;
}

bool Graphic::Raycast(Vector2 screenPoint) const { return rectTransform().ContainsWorldPoint(screenPoint); }

std::array<Vector2, 4> Graphic::ScreenCorners(Rect local) const
{
    std::array<Vector3, 4> corners{Vector3{local.x, local.y}, Vector3{local.x, local.YMax()},
                                   Vector3{local.XMax(), local.YMax()}, Vector3{local.XMax(), local.y}};
    rectTransform().TransformPoints(corners);
    return {corners[0].Xy(), corners[1].Xy(), corners[2].Xy(), corners[3].Xy()};
}

} // namespace brindo
