#include "util/BezierCurve.h"

#include "platform/engine/Transform.h"

#include <cassert>

namespace brindo {
namespace {

Vector3 PositionOf(const Handle<Transform>& point)
{
    const Transform* transform = point.Get();
    assert(transform != nullptr && "a BezierCurve point is missing or was destroyed");
    return transform->position();
}

} // namespace

// De Casteljau: three rounds of interpolation between neighbours.
Vector3 BezierCurve::GetPath(float t) const
{
    const Vector3 p0 = PositionOf(startPoint);
    const Vector3 p1 = PositionOf(controlPointStart);
    const Vector3 p2 = PositionOf(controlPointEnd);
    const Vector3 p3 = PositionOf(endPoint);
    const Vector3 a = Mathf::LerpUnclamped(p0, p1, t);
    const Vector3 b = Mathf::LerpUnclamped(p1, p2, t);
    const Vector3 c = Mathf::LerpUnclamped(p2, p3, t);
    const Vector3 ab = Mathf::LerpUnclamped(a, b, t);
    const Vector3 bc = Mathf::LerpUnclamped(b, c, t);
    return Mathf::LerpUnclamped(ab, bc, t);
}

} // namespace brindo
