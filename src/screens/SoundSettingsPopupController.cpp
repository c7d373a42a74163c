// SoundSettingsPopupController: sliders and switch over the saved settings, and the paused game time.
#include "screens/SoundSettingsPopupController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/ConfigHelper.h"
#include "apphelpers/MMVibrationHelper.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "util/Util.h"

namespace brindo {

// The helper is optional; without it the switch still stores the setting but gives no haptic
// answer.
void SoundSettingsPopupController::InjectFrom(DiContainer& container)
{
    Construct(container.TryResolve<MMVibrationHelper>());
}

void SoundSettingsPopupController::OnCreated()
{
    PopupController::OnCreated();
    if (sfxSlider != nullptr) sfxSlider->onValueChanged.AddListener([this](float v) { OnChange_Sfx(v); });
    if (musicSlider != nullptr) musicSlider->onValueChanged.AddListener([this](float v) { OnChange_Music(v); });
    if (vibrateToggle != nullptr) vibrateToggle->onValueChanged.AddListener([this](bool on) { OnChange_Vibrate(on); });
}

void SoundSettingsPopupController::OnPush(Parameters& parameters)
{
    PopupController::OnPush(parameters);
    // Pairs with ResumeTime in OnPop. A subclass that overrides either method must call the base
    // one, or the game time stays paused or is resumed without a pause.
    Util::PauseTime();
    if (sfxSlider != nullptr) sfxSlider->SetValue(ConfigHelper::SfxVolume());
    if (musicSlider != nullptr) musicSlider->SetValue(ConfigHelper::MusicVolume());
    const bool vibration = ConfigHelper::Vibration();
    // The switch is set silently because OnChange_Vibrate would play a haptic each time the popup
    // opens with vibration on. The off image therefore has to be set separately below.
    if (vibrateToggle != nullptr) vibrateToggle->SetIsOnWithoutNotify(vibration);
    if (imageVibrateOff != nullptr) imageVibrateOff->SetActive(!vibration);
}

void SoundSettingsPopupController::OnPop()
{
    PopupController::OnPop();
    // The change handlers update the settings without calling Save, so dragging a slider does not
    // save at every movement; closing the popup does it once.
    ConfigHelper::Save();
    Util::ResumeTime();
}

// Stores the volume for the next time and applies it to the sound at once, so the player hears the
// change while dragging.
void SoundSettingsPopupController::OnChange_Sfx(float volume)
{
    ConfigHelper::SetSfxVolume(volume);
    AudioHelper::SetFxVolume(volume);
}

void SoundSettingsPopupController::OnChange_Music(float volume)
{
    ConfigHelper::SetMusicVolume(volume);
    AudioHelper::SetBgmVolume(volume);
}

void SoundSettingsPopupController::OnChange_Vibrate(bool on)
{
    ConfigHelper::SetVibration(on);
    if (_vibrationHelper != nullptr) {
        // The helper is switched on before it plays, so the haptic confirms the new setting;
        // switching off plays nothing.
        _vibrationHelper->SetActive(on);
        if (on) _vibrationHelper->PlayActiveHaptic();
    }
    if (imageVibrateOff != nullptr) imageVibrateOff->SetActive(!on);
}

} // namespace brindo
