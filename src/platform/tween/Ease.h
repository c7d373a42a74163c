// Ease: the easing curves a tween maps its progress through. Each curve
// takes the linear progress of one loop (0 at the start, 1 at the end) and
// gives the eased progress; every curve starts at 0 and ends at 1, and the
// back and elastic curves overshoot in between.
#pragma once

namespace brindo {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The eased progress of `ease` at linear progress t (clamped to 0..1).
[[nodiscard]] float EaseValue(Ease ease, float t);

} // namespace brindo
