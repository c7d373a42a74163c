// CanvasScaler: how many screen pixels one unit of a root canvas is. The
// game's canvases are laid out for a 1080 × 1920 portrait reference; with
// "expand" (the default) the whole reference stays visible and the canvas
// grows along the longer side.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace brindo {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    static constexpr Vector2 REFERENCE_RESOLUTION{1080, 1920};

    Vector2 referenceResolution = REFERENCE_RESOLUTION;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    // With MatchWidthOrHeight: 0 follows the width, 1 the height, between blends them.
    float matchWidthOrHeight = 0;
    static constexpr float DEFAULT_REFERENCE_PIXELS_PER_UNIT = 100;

    // Sprite pixels per canvas unit at the reference resolution (for nine-slice borders).
    float referencePixelsPerUnit = DEFAULT_REFERENCE_PIXELS_PER_UNIT;

    [[nodiscard]] float ScaleFactorFor(Vector2 screenSize) const;
};

} // namespace brindo
