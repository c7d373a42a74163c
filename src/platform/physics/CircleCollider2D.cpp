/*
 * Keeps an unscaled radius, zero allowed, and reports it as a circle shape; SetRadius stores the
 * value before Refresh rebuilds the fixture.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cassert>

namespace brindo {

void CircleCollider2D::SetRadius(float radius)
{
    assert(radius >= 0 && "a circle collider's radius must not be negative");
    _radius = radius;
    Refresh();
}

Collider2D::Shape CircleCollider2D::LocalShape() const
{
    return {.kind = Shape::Kind::Circle, .center = offset(), .radius = _radius, .size = {}};
}

} // namespace brindo
