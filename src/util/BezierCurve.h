// BezierCurve: a cubic Bézier path between two transforms, bent by two
// control transforms; positions are read each time, so moving a handle
// reshapes the path.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace brindo {

class BezierCurve : public Component {
public:
    Handle<Transform> startPoint;
    Handle<Transform> controlPointStart;
    Handle<Transform> controlPointEnd;
    Handle<Transform> endPoint;

    // The point at t (0 = start, 1 = end); all four transforms must be alive.
    [[nodiscard]] Vector3 GetPath(float t) const;
};

} // namespace brindo
