/*
 * Scales each screen axis against the reference resolution, then combines the two ratios by the
 * match mode.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace brindo {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const
{
    const float horizontal = screenSize.x / referenceResolution.x;
    const float vertical = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
        // Logarithms let opposite ratios cancel: 2 and 0.5 blended at 0.5 give 1, not 1.25.
        const float blended = Mathf::LerpUnclamped(std::log2(horizontal), std::log2(vertical), matchWidthOrHeight);
        return std::exp2(blended);
    }
    case ScreenMatchMode::Expand: return std::min(horizontal, vertical);
    case ScreenMatchMode::Shrink: return std::max(horizontal, vertical);
    }
    return 1;
}

} // namespace brindo
