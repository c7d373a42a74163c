// The easing curves. Each family is written once as its "in" curve; the
// "out" curve is the in curve mirrored (1 − in(1 − t)) and the "in-out"
// curve runs the in curve over the first half and its mirror over the second.
#include "platform/tween/Ease.h"

#include "platform/core/Math.h"

#include <cmath>

namespace brindo {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Shape { In, Out, InOut };

constexpr int SHAPES_PER_FAMILY = 3;
static_assert(static_cast<int>(Ease::InSine) == 1 && static_cast<int>(Ease::InOutBounce) == 30,
              "every family after Linear lists In, Out and InOut in the order of Family");

// How far the back curves pull back before they move on.
constexpr float BACK_OVERSHOOT = 1.70158f;
// The in-out back curve pulls back further, so that each half looks like the whole curve.
constexpr float IN_OUT_BACK_OVERSHOOT = BACK_OVERSHOOT * 1.525f;

float OutBounce(float t)
{
    constexpr float strength = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1 / span) return strength * t * t;
    if (t < 2 / span) {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

float InCurve(Family family, float t, float backOvershoot)
{
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Mathf::PI / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
        if (t <= 0 || t >= 1) return t;
        return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * Mathf::PI / 3));
    case Family::Back: return (backOvershoot + 1) * t * t * t - backOvershoot * t * t;
    case Family::Bounce: return 1 - OutBounce(1 - t);
    }
    return t;
}

float Shaped(Family family, Shape shape, float t)
{
    switch (shape) {
    case Shape::In: return InCurve(family, t, BACK_OVERSHOOT);
    case Shape::Out: return 1 - InCurve(family, 1 - t, BACK_OVERSHOOT);
    case Shape::InOut: break;
    }
    const float overshoot = family == Family::Back ? IN_OUT_BACK_OVERSHOOT : BACK_OVERSHOOT;
    if (t < 0.5f) return InCurve(family, 2 * t, overshoot) / 2;
    return 1 - InCurve(family, 2 - 2 * t, overshoot) / 2;
}

} // namespace

float EaseValue(Ease ease, float t)
{
    t = Mathf::Clamp01(t);
    if (ease == Ease::Linear) return t;
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / SHAPES_PER_FAMILY);
    const auto shape = static_cast<Shape>(index % SHAPES_PER_FAMILY);
    return Shaped(family, shape, t);
}

} // namespace brindo
