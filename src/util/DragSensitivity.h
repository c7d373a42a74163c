// DragSensitivity: makes a drag start after the same physical distance on
// every screen. When it is created it sets the current event system's drag
// threshold to half a centimetre in pixels at the screen's density.
#pragma once

#include "platform/engine/Component.h"

namespace brindo {

class DragSensitivity final : public Component {
public:
    static constexpr float DRAG_CENTIMETRES = 0.5f;
    static constexpr float CENTIMETRES_PER_INCH = 2.54f;

    // Half a centimetre in whole pixels at this density: 62 at 320 dpi.
    [[nodiscard]] static int DragThresholdFor(float dpi);

    void Awake() override;
};

} // namespace brindo
