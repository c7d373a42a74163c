/*
 * Places and then turns its object from the target's transform, and leaves it alone while there is
 * no target.
 */
#include "util/TransformFollower.h"

#include "platform/engine/Transform.h"
#include "util/EngineExtension.h"

namespace brindo {

void TransformFollower::Update()
{
    const Transform* target = Target.Get();
    if (target == nullptr) return;
    const Vector3 own = transform().position();
    const Vector3 followed = target->position();
    transform().SetPosition(Vector3{PositionAxis.X ? followed.x : own.x, PositionAxis.Y ? followed.y : own.y,
                                    PositionAxis.Z ? followed.z : own.z} +
                            OffsetPosition);
    if (LookAt) {
        // The position is read again because the angle must start from the new place, offset
        // included; own still holds the old one.
        transform().SetRotation(EngineExtension::CalculateAngle(transform().position(), followed));
    } else {
        transform().SetRotation(target->rotation());
    }
}

} // namespace brindo
