// MMVibrationHelper: the game's haptics over the haptics platform, one per
// process (bound in the project container). It holds the preset patterns
// and, as a component, advances the platform's running waveforms every
// frame in unscaled time, so they keep time while the game is paused.
// Without a haptics platform every call does nothing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/haptics/HapticTypes.h"
#include "apphelpers/MMVibrationPatternSet.h"

#include <memory>

namespace brindo {

class MMVibrationHelper final : public Component {
public:
    // The presets of the pattern set, by name.
    enum class Pattern {
        Dice = 0,
        Drums = 1,
        GameOver = 2,
        HeartBeats = 3,
        Laser = 4,
        PowerOff = 5,
        Reload = 6,
        Teleport = 7,
        Carillon = 8,
    };

    void Construct(std::shared_ptr<const MMVibrationPatternSet> patternSet);

    // Switches the haptics platform on or off.
    void SetActive(bool active);
    void PlayHaptic(HapticTypes type);
    // The result popup is shown.
    void PlayPopup();
    // Vibration was switched on.
    void PlayActiveHaptic();
    // The remaining-time banner.
    void PlayRemainTime();
    // The dice are thrown.
    void PlayRollDice();
    // A score-sheet button is pressed.
    void PlayScoreButton();
    // The dice show a Yatzy.
    void PlayYatzy();
    // The preset named after the pattern; a missing preset is logged and plays nothing.
    void PlayPattern(Pattern pattern);

    void Update() override;

private:
    std::shared_ptr<const MMVibrationPatternSet> _patternSet;
};

[[nodiscard]] const char* ToString(MMVibrationHelper::Pattern pattern);

} // namespace brindo
