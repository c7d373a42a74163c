// FollowTarget: keeps an interface element over a world object, as the
// camera sees it (a label over a die, say). Every frame it moves its
// rectangle to the target's place on its outermost canvas, plus `offset`.
// The rectangle is anchored at the canvas's centre for this to line up.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace brindo {

class Camera;
class Canvas;
class RectTransform;

class FollowTarget final : public Component {
public:
    Handle<Transform> targetObject;
    Handle<Camera> targetCamera;
    Vector2 offset;

    void Start() override;
    void Update() override;

private:
    Handle<RectTransform> _rectTransform;
    Handle<Canvas> _canvas;
};

} // namespace brindo
