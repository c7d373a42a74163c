#include "util/CatmullRomSpline.h"

#include "platform/engine/Transform.h"

#include <cassert>
#include <cmath>

namespace brindo {

Vector3 CatmullRomSpline::GetPath(float t) const
{
    assert(controlPointsList.size() >= 2 && "CatmullRomSpline needs at least two control points");
    assert(t >= 0 && t <= 1 && "CatmullRomSpline::GetPath takes t in [0, 1]");
    const float scaled = static_cast<float>(controlPointsList.size() - 2) * t;
    const int i = static_cast<int>(std::floor(scaled));
    const float s = scaled - static_cast<float>(i);
    const Vector3 p0 = PointAt(i);
    const Vector3 p1 = PointAt(i + 1);
    const Vector3 p2 = PointAt(i + 2);
    const Vector3 p3 = PointAt(i + 3);
    const Vector3 a = 2.0f * p1;
    const Vector3 b = p2 - p0;
    const Vector3 c = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vector3 d = 3.0f * p1 - p0 - 3.0f * p2 + p3;
    return 0.5f * (a + b * s + c * (s * s) + d * (s * s * s));
}

// Positions wrap around the list: before the start is the last point, one
// past the end is the first, and further on is the second.
Vector3 CatmullRomSpline::PointAt(int position) const
{
    const int count = static_cast<int>(controlPointsList.size());
    if (position < 0) {
        position = count - 1;
    } else if (position == count) {
        position = 0;
    } else if (position > count) {
        position = 1;
    }
    const Transform* point = controlPointsList[static_cast<std::size_t>(position)].Get();
    assert(point != nullptr && "a CatmullRomSpline control point was destroyed");
    return point->position();
}

} // namespace brindo
