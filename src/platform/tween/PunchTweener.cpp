// The punch curve: a chain of equally long straight swings through
// keyframes 0, +1, −e·d₂, +d₃, −e·d₄, ... 0, with the decay dᵢ falling
// linearly to the last swing.
#include "platform/tween/PunchTweener.h"

#include <algorithm>
#include <cmath>

namespace brindo {
namespace {

// Keyframe `index` of a punch with `vibrato` swings, as a multiple of the punch.
float Keyframe(int index, int vibrato, float elasticity)
{
    const int last = vibrato + 2;
    if (index <= 0 || index >= last) return 0;
    if (index == 1) return 1;
    const float decay = static_cast<float>(last - index) / static_cast<float>(vibrato + 1);
    return index % 2 == 0 ? -decay * elasticity : decay;
}

} // namespace

PunchTweener::PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato,
                           float elasticity)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _vibrato(std::max(vibrato, 0)),
      _elasticity(Mathf::Clamp01(elasticity))
{
}

Vector3 PunchTweener::Offset(Vector3 punch, int vibrato, float elasticity, float progress)
{
    const int segments = vibrato + 2;
    const float position = Mathf::Clamp01(progress) * static_cast<float>(segments);
    const int index = std::min(static_cast<int>(position), segments - 1);
    const float within = position - static_cast<float>(index);
    const float from = Keyframe(index, vibrato, elasticity);
    const float to = Keyframe(index + 1, vibrato, elasticity);
    return punch * (from + (to - from) * within);
}

void PunchTweener::Capture() { _rest = _getter(); }

void PunchTweener::Apply(float eased) { _setter(_rest + Offset(_punch, _vibrato, _elasticity, eased)); }

} // namespace brindo
