// SpriteRenderer: shows a sprite on a world object, seen through the world
// camera. Renderers are drawn by sorting order, then in the order they
// were enabled; the sprite is centred on the object and follows its
// position, rotation and scale.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace brindo {

class Camera;
class DrawList;

class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // Size in world units; unset, the sprite's own size divided by its pixels per unit.
    std::optional<Vector2> size;

    [[nodiscard]] Vector2 drawSize() const;
    // The world-space corners: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> WorldCorners() const;

    virtual void AppendTo(DrawList& list, const Camera& camera) const;

    // The enabled renderers in drawing order.
    [[nodiscard]] static std::vector<SpriteRenderer*> InDrawingOrder();

    void OnEnable() override;
    void OnDisable() override;
    ~SpriteRenderer() override;
};

} // namespace brindo
