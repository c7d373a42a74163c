// InputHelper: the touch questions game code asks each frame, about the
// first touch unless stated otherwise (mouse presses arrive as touches too).
#pragma once

#include "platform/core/Math.h"
#include "util/InputTouch.h"

#include <span>

namespace brindo {

class EventSystem;

class InputHelper {
public:
    // The first touch began this frame.
    [[nodiscard]] static bool GetDown();
    // The first touch ended this frame.
    [[nodiscard]] static bool GetUp();
    // The first touch is held (moved or stationary).
    [[nodiscard]] static bool GetPress();
    // Any touch at all.
    [[nodiscard]] static bool IsInput();
    // The first touch was cancelled.
    [[nodiscard]] static bool IsCancel();
    // The first touch's screen position, or zero without a touch.
    [[nodiscard]] static Vector2 GetPosition();
    // Writes the positions of the touches, as many as fit; returns how many were written.
    static int GetPositions(std::span<Vector2> positions);
    // Writes copies of the touches, as many as fit; returns how many were written.
    static int GetTouches(std::span<InputTouch> touches);
    // The first touch (pointer 0) is down over an interface element.
    [[nodiscard]] static bool IsPointerOverUIElement(const EventSystem& eventSystem);
};

} // namespace brindo
