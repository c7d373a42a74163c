// PressScale: the grow-while-pressed of a control: a tween towards the
// pressed scale on press, and on release a jump to the pressed scale and a
// tween back to the scale the control rests at.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Object.h"

namespace brindo {

class Transform;
class Tween;

class PressScale {
public:
    // Takes the transform's scale now as the resting scale.
    void Remember(const Transform& transform);
    [[nodiscard]] Vector3 rest() const { return _rest; }

    void Press(Transform& transform, Vector3 pressed, float duration);
    // The tween back to the resting scale (its completion marks the end of the release).
    Tween& Release(Transform& transform, Vector3 pressed, float duration);
    // Stops a running tween where it is.
    void Kill();

private:
    Vector3 _rest{1, 1, 1};
    Handle<Tween> _tween;
};

} // namespace brindo
