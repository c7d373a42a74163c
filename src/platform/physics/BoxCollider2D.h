// BoxCollider2D: a rectangle of `size` metres centred on the collider's
// offset and turned with its object; the walls of the dice tray and the
// column areas of the block board.
#pragma once

#include "platform/physics/Collider2D.h"

namespace brindo {

class BoxCollider2D : public Collider2D {
public:
    [[nodiscard]] Vector2 size() const { return _size; }
    // Width and height before the object's scale; both must be positive.
    void SetSize(Vector2 size);

protected:
    [[nodiscard]] Shape LocalShape() const override;

private:
    Vector2 _size{1, 1};
};

} // namespace brindo
