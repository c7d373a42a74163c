// CircleCollider2D: a circle of `radius` metres around the collider's
// offset; the shape of the tumbling dice.
#pragma once

#include "platform/physics/Collider2D.h"

namespace brindo {

class CircleCollider2D : public Collider2D {
public:
    [[nodiscard]] float radius() const { return _radius; }
    // Radius before the object's scale; must not be negative.
    void SetRadius(float radius);

protected:
    [[nodiscard]] Shape LocalShape() const override;

private:
    float _radius = 0.5f;
};

} // namespace brindo
