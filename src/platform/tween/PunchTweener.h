// PunchTweener: a punch of a vector property. The value springs from its
// rest value out to rest + punch, swings back and forth `vibrato` times
// with a shrinking amplitude, and comes to rest where it started.
// Elasticity (0..1) sets how far each swing goes past the rest value to
// the opposite side: 1 swings fully between +punch and −punch, 0 only
// between the punch and the rest value.
#pragma once

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace brindo {

class PunchTweener final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity);

    // The punch offset from the rest value at this progress (0..1) of the punch.
    [[nodiscard]] static Vector3 Offset(Vector3 punch, int vibrato, float elasticity, float progress);

private:
    void Capture() override;
    void Apply(float eased) override;

    Getter _getter;
    Setter _setter;
    Vector3 _punch;
    int _vibrato;
    float _elasticity;
    Vector3 _rest;
};

} // namespace brindo
