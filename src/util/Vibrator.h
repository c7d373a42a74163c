// Vibrator: direct vibrations in milliseconds, with a switch of its own and
// preset buzzes for game moments (a drag, a bite, a struggle...). There is
// no phone vibrator on the desktop: the vibrations go to the haptics
// platform (controller rumble, or the recorder), and without a haptics
// platform they do nothing.
#pragma once

#include <vector>

namespace brindo {

class Vibrator {
public:
    // A pattern played once.
    static constexpr int NO_REPEAT = -1;
    static constexpr int ACTIVATION_MILLISECONDS = 1000;

    // Sets the switch without vibrating.
    static void Initialize(bool active);
    // On vibrates once for a second so the player feels it; off cancels what plays.
    static void SetActive(bool active);
    [[nodiscard]] static bool IsActive();
    [[nodiscard]] static bool HasVibrator();

    // Nothing while switched off.
    static void Vibrate(int milliseconds);
    // Alternating waits and vibrations in milliseconds, starting with a wait;
    // `repeat` is the index to loop back to, or NO_REPEAT.
    static void Vibrate(const std::vector<int>& pattern, int repeat);
    static void Cancel();

    // Each cancels what plays first; nothing while switched off.
    static void Drag();
    static void Bite();
    static void Struggle();
    static void Touch();
    static void Striking();
    static void Success();
    static void Fail();

private:
    static void Preset(int milliseconds, const std::vector<int>& pattern = {});
};

} // namespace brindo
