// Screen: the size of the render target in pixels and its density. The
// display sets it when it starts and when the window is resized; interface
// scaling, cameras and drag thresholds read it. Without a display it keeps
// the default portrait size, which tests may change.
#pragma once

#include "platform/core/Math.h"

namespace brindo {

class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr float DEFAULT_DPI = 96;

    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    [[nodiscard]] static Vector2 size();
    [[nodiscard]] static float dpi();
    // The part of the screen that is safe from notches and rounded corners
    // (all of it on desktop, unless set).
    [[nodiscard]] static Rect safeArea();

    // A new size also makes the whole screen safe again.
    static void SetSize(int width, int height);
    // Stands in for a device with notches (tests, previews).
    static void SetSafeArea(Rect area);
    static void SetDpi(float dpi);
};

} // namespace brindo
