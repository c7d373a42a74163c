/*
 * Keeps an unscaled box size and reports it as the local shape; SetSize stores the value before
 * Refresh rebuilds the fixture.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cassert>

namespace brindo {

void BoxCollider2D::SetSize(Vector2 size)
{
    assert(size.x > 0 && size.y > 0 && "a box collider needs a positive width and height");
    _size = size;
    Refresh();
}

Collider2D::Shape BoxCollider2D::LocalShape() const
{
    return {.kind = Shape::Kind::Box, .center = offset(), .size = _size};
}

} // namespace brindo
