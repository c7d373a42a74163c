// SoundSettingsPopupController: what the pause and settings popups share —
// the effects and music sliders, the vibration switch with its "off"
// picture, and game time held almost still while the popup is open. Each
// change is saved at once; the store is flushed when the popup closes.
#pragma once

#include "navigation/PopupController.h"
#include "platform/di/IInjectable.h"

namespace brindo {

class GameObject;
class MMVibrationHelper;
class Slider;
class Toggle;

class SoundSettingsPopupController : public PopupController, public IInjectable {
public:
    Slider* sfxSlider = nullptr;
    Slider* musicSlider = nullptr;
    Toggle* vibrateToggle = nullptr;
    // Shown while vibration is off.
    GameObject* imageVibrateOff = nullptr;

    void InjectFrom(DiContainer& container) override;
    void Construct(MMVibrationHelper* vibrationHelper) { _vibrationHelper = vibrationHelper; }

protected:
    void OnCreated() override;
    // Base push, game time paused, the controls set from the saved settings.
    void OnPush(Parameters& parameters) override;
    // Base pop, settings flushed, game time running again.
    void OnPop() override;

    void OnChange_Sfx(float volume);
    void OnChange_Music(float volume);
    void OnChange_Vibrate(bool on);

    // May be null (no haptics helper bound).
    MMVibrationHelper* _vibrationHelper = nullptr;
};

} // namespace brindo
