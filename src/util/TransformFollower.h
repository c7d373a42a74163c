// TransformFollower: keeps an object with another one. Every frame, when a
// target is set, it takes the target's coordinate on each axis flagged in
// PositionAxis (keeping its own on the others), adds OffsetPosition, and
// then turns towards the target (LookAt: its up side faces the target) or
// takes over the target's rotation.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace brindo {

class TransformFollower final : public Component {
public:
    struct Axis {
        bool X = true;
        bool Y = true;
        bool Z = true;
    };

    Handle<Transform> Target;
    Vector3 OffsetPosition;
    Axis PositionAxis;
    bool LookAt = false;

    void Update() override;
};

} // namespace brindo
