// MonkeyTargets: where the random player's taps go. The targets are the
// rectangles of every active control that can be used now (buttons,
// toggles, sliders), the kept dice and the block-merge board's columns; the one place it must never press is
// the exit popup's quit button while that popup is open.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <vector>

namespace brindo {

// Whether the random player may end a match early, from the pause popup.
enum class MatchEnding { MayFinish, LetRun };

class MonkeyTargets {
public:
    // The screen rectangles (pixels, origin bottom left) of every active,
    // usable control, kept die and board column, in scene order.
    [[nodiscard]] static std::vector<Rect> Collect();
    // The buttons not to press now: the exit popup's quit button while that
    // popup is open, and with LetRun the pause popup's finish button too.
    [[nodiscard]] static std::vector<Rect> Forbidden(MatchEnding ending);
    // The exit popup is open: keys that press a focused button stay unsent.
    [[nodiscard]] static bool IsExitPopupOpen();
};

} // namespace brindo
