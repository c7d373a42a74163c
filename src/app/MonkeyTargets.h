// MonkeyTargets: where the random player's taps go. The targets are the
// rectangles of every active control that can be used now (buttons,
// toggles, sliders) and the kept dice; the one place it must never press is
// the exit popup's quit button while that popup is open.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <vector>

namespace brindo {

class MonkeyTargets {
public:
    // The screen rectangles (pixels, origin bottom left) of every active,
    // usable control and kept die, in scene order.
    [[nodiscard]] static std::vector<Rect> Collect();
    // The exit popup's quit button, while the exit popup is open.
    [[nodiscard]] static std::optional<Rect> QuitButton();
    // The exit popup is open: keys that press a focused button stay unsent.
    [[nodiscard]] static bool IsExitPopupOpen();
};

} // namespace brindo
